#pragma once

#include "about/frmabout.h"
#include "browser/browsercontrols.h"
#include "browser/navigationtoolbar.h"
#include "menu/menutree.h"
#include "ports/browserports.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class AboutWindow;
class AddressBox;
class BrowserKeys;
class CentredWindow;
class ColourCommands;
class DefaultButton;
class EngineMenu;
class FavouriteSlots;
class HomePage;
class PageBar;
class PageFullScreen;
class PermissionAnswers;
class SearchBox;
class SiteTabs;
class StatusClock;
class TabOrder;
class WindowUnload;

/// The main window: builds every control and the menu tree at their design
/// places and hands them to one small handler class per concern.
class frmBrowser : public QMainWindow
{
    Q_OBJECT
public:
    /// Builds the window around the given ports; takes the web view widget.
    /// The About window is about, shared with the program's other main
    /// windows; without one the window has an About window of its own.
    explicit frmBrowser(const BrowserPorts &ports, AboutWindow *about = nullptr,
                        PermissionAnswers *permissionAnswers = nullptr, QWidget *parent = nullptr);
    ~frmBrowser() override;

    /// The window's controls, by their design names.
    const BrowserControls &controls() const { return m_controls; }
    /// The menu tree, whose items are found by their names.
    const MenuTree &menus() const { return m_menus; }

    /// Restores the user's choices. Runs once, when the window is first
    /// shown; later calls do nothing.
    void Form_Load();
    /// Opens the home page at the first activation; later ones do nothing.
    void Form_Activate();
    /// The first activation opens target (typed text, an address or a file)
    /// instead of the home page. Call before the window is shown.
    void openFirst(const QString &target);
    /// The first activation opens nothing: a page opened this window, and
    /// its view already holds the page the window is for.
    void keepFirstPage();
    /// Where the load places the window: centred, or in a cascade (set it
    /// before the window is shown).
    CentredWindow *centring() const { return m_centring; }
    /// Shows the About window, or brings the open one to the front.
    void mnuaboutbrawlscope_Click();
    /// The About window while it is open.
    frmAbout *aboutWindow() const;

    /// The handlers of each concern.
    FavouriteSlots *favourites() const { return m_favourites; }
    HomePage *homePage() const { return m_homePage; }
    BrowserKeys *keys() const { return m_keys; }
    /// The bar over the top of the page that asks the user the page's questions.
    PageBar *pageBar() const { return m_pageBar; }
    /// The page filling the screen at its own request.
    PageFullScreen *pageFullScreen() const { return m_pageFullScreen; }

signals:
    /// The user asked for a new main window on the home page.
    void newWindowRequested();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void attachCompanion();

    BrowserPorts m_ports;
    MenuTree m_menus;
    ImageList m_imageList;
    BrowserControls m_controls;
    SiteTabs *m_siteTabs = nullptr;
    EngineMenu *m_engineMenu = nullptr;
    HomePage *m_homePage = nullptr;
    std::unique_ptr<DefaultButton> m_defaultButton;
    AddressBox *m_addressBox = nullptr;
    SearchBox *m_searchBox = nullptr;
    FavouriteSlots *m_favourites = nullptr;
    ColourCommands *m_colours = nullptr;
    WindowUnload *m_unload = nullptr;
    BrowserKeys *m_keys = nullptr;
    PageBar *m_pageBar = nullptr;
    PageFullScreen *m_pageFullScreen = nullptr;
    CentredWindow *m_centring = nullptr;
    StatusClock *m_clock = nullptr;
    std::unique_ptr<TabOrder> m_tabOrder;
    std::unique_ptr<AboutWindow> m_ownAbout; ///< Only when no shared one was given.
    AboutWindow *m_about;
    std::unique_ptr<PermissionAnswers> m_ownPermissionAnswers; ///< Only when no shared ones were given.
    bool m_loaded = false;
    bool m_firstActivation = false;
    /// What the first activation opens instead of the home page; an empty
    /// text for nothing at all.
    std::optional<QString> m_firstTarget;
};

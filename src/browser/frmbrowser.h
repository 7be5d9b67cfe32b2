#pragma once

#include "browser/browsercontrols.h"
#include "browser/browserports.h"
#include "browser/navigationtoolbar.h"

#include <QMainWindow>

class PageEvents;
class SiteTabs;
class WindowLoad;

/// The main window: builds every control and the menu tree at their design
/// places and hands them to one small handler class per concern.
class frmBrowser : public QMainWindow
{
    Q_OBJECT
public:
    /// Builds the window around the given ports; takes the web view widget.
    explicit frmBrowser(const BrowserPorts &ports, QWidget *parent = nullptr);
    ~frmBrowser() override;

    /// The window's controls, by their design names.
    const BrowserControls &controls() const { return m_controls; }
    /// A menu item (or separator, or parent) by its name.
    QAction *menuItem(const QString &name) const;

    /// Restores the user's choices; runs once, when the window is first shown.
    void Form_Load();
    /// Opens the home page at the first activation; later ones do nothing.
    void Form_Activate();
    /// Lays the web view area out for the current client size.
    void Form_Resize();
    /// Writes the time of day into status panel 3.
    void Timer3_Timer();

    /// The site tabs and site commands.
    SiteTabs *siteTabs() const { return m_siteTabs; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    void layoutDockedBars();

    BrowserPorts m_ports;
    ImageList m_imageList;
    BrowserControls m_controls;
    QWidget *m_client = nullptr;
    PageEvents *m_pageEvents = nullptr;
    SiteTabs *m_siteTabs = nullptr;
    WindowLoad *m_load = nullptr;
    bool m_loaded = false;
    bool m_firstActivation = false;
};

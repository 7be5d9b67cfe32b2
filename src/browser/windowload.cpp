/*
 * Restores the main window at load from the settings store: the toolbar companion, the saved
 * search engine, the favourite tooltips, the box colours, the toolbar images and the site tabs,
 * then it centres the window and starts the clock timer. Every value but the last address is read
 * from the Home section through setting.
 */
#include "browser/windowload.h"

#include "browser/colourvalue.h"
#include "browser/navigationtoolbar.h"
#include "browser/sitetabs.h"
#include "browser/twips.h"
#include "browser/webview.h"
#include "search/enginecatalogue.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "shell/shelluihelper.h"
#include "shell/toolbarcompanion.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

namespace SK = SettingsKeys;

namespace {

/// The favourite button of slot n is toolbar button 13 + n.
constexpr int FavouriteButtonOffset = 13;

// A stored text that does not parse as a colour leaves the palette untouched, so the box keeps its
// designed colour.
void setColour(QWidget *box, QPalette::ColorRole role, const QString &stored)
{
    if (const std::optional<QColor> colour = ColourValue::fromText(stored)) {
        QPalette palette = box->palette();
        palette.setColor(role, *colour);
        box->setPalette(palette);
    }
}

} // namespace

WindowLoad::WindowLoad(QMainWindow *window, const BrowserControls &controls, const BrowserPorts &ports,
                       SiteTabs *siteTabs)
    : QObject(window)
    , m_window(window)
    , m_controls(controls)
    , m_ports(ports)
    , m_siteTabs(siteTabs)
{
}

void WindowLoad::Form_Load(bool &firstActivation)
{
    // Parented to the window, which owns it.
    m_shellHelper = new ShellUIHelper(m_window);
    attachCompanion();
    restoreEngine();
    restoreFavouriteTooltips();
    // The tooltip shows the stored address, or nothing when none is stored, while the tabs below
    // fall back to the default home address.
    m_controls.Command1->setToolTip(setting(SK::Address, QString()));
    restoreColours();
    applyImageList(m_controls.Toolbar1, *m_controls.ImageList1);
    firstActivation = true;
    m_siteTabs->fillTabs(setting(SK::Address, SK::DefaultHomeAddress));
    centreWindow();
    m_controls.Combo1->addItem(m_ports.store->getSetting(SK::MostRecentUrl, SK::LastAddress, QString()));
    m_controls.Timer3->start();
}

void WindowLoad::attachCompanion()
{
    m_controls.UCmoreToolbar->show();
    // Widgets inside a Qt window have no native window of their own; the
    // toolbar's first child is drawn in the top-level window, whose handle
    // is the one the companion can use.
    QWidget *firstChild = m_controls.UCmoreToolbar->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    // nativeParentWidget gives the nearest ancestor that has a native window; when there is none,
    // the main window's own handle is used.
    QWidget *native = (firstChild ? firstChild : m_controls.UCmoreToolbar)->nativeParentWidget();
    m_ports.companion->attachToolbar(native ? native->winId() : m_window->winId(),
                                     m_controls.WebBrowser1->application());
    m_ports.companion->setToolbarFlag(1);
}

void WindowLoad::restoreEngine()
{
    // An engine name the catalogue does not know leaves the menu checks and Label1 as designed.
    const EngineEntry *entry = FindEngine(setting(SK::Engine, SK::DefaultEngine));
    if (!entry)
        return;
    if (entry->startCheck) {
        // startCheck is an action's objectName; a name that matches no action is skipped.
        if (auto *item = m_window->findChild<QAction *>(QLatin1String(entry->startCheck)))
            item->setChecked(true);
    }
    if (entry->startCaption)
        m_controls.Label1->setText(QLatin1String(entry->startCaption));
}

void WindowLoad::restoreFavouriteTooltips()
{
    for (int slot = 1; slot <= 10; ++slot) {
        // Slot 1 is toolbar button 14 and slot 10 is button 23.
        QAction *button = toolbarButton(m_controls.Toolbar1, FavouriteButtonOffset + slot);
        button->setToolTip(setting(SK::favouriteKey(slot), SK::favouriteTooltipDefault(slot)));
    }
}

void WindowLoad::restoreColours()
{
    // A stored "0" is black and is restored like any other colour; only an
    // absent or unreadable value leaves a box as designed.
    setColour(m_controls.Combo1, QPalette::Text, setting(SK::AddressBarFontColor, QString()));
    setColour(m_controls.Combo1, QPalette::Base, setting(SK::AddressBarBackgroundColor, QString()));
    setColour(m_controls.Text1, QPalette::Text, setting(SK::SearchBoxFontColor, QString()));
    setColour(m_controls.Text1, QPalette::Base, setting(SK::SearchBoxBackgroundColor, QString()));
}

void WindowLoad::centreWindow()
{
    // A maximised, full-screen or minimised window stays where its state puts it.
    if (m_window->isMaximized() || m_window->isFullScreen() || m_window->isMinimized())
        return;
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    const QSize outer = m_window->frameGeometry().size();
    const double left = (available.width() - outer.width()) / 2.0;
    // Centred on the whole screen, then raised by 85 twips in pixels: a 1000 by 700 frame on a
    // 1920 by 1080 screen gets left 460 and top 190, less that lift.
    const double top = (available.height() - outer.height()) / 2.0 - 85.0 / Twips::PerPixel;
    // The screen's origin is added so the window lands on its own screen; qRound turns the half
    // pixels of odd differences into whole ones.
    m_window->move(available.x() + qRound(left), available.y() + qRound(top));
}

QString WindowLoad::setting(const QString &key, const QString &defaultValue) const
{
    // Every read through here comes from the Home section.
    return m_ports.store->getSetting(SK::Home, key, defaultValue);
}

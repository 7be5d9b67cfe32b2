/*
 * Builds one window action per row of a key table, each with its translated text, shortcuts and an
 * object name, and wires it to a handler: a toolbar button's action, a menu item's action, the
 * find bar, the page zoom, a focus move or a signal to the window's keeper. The constructor also
 * creates the find bar and the zoom, keeps Stop off outside a load, and gives both boxes the
 * search box's keys.
 */
#include "browser/browserkeys.h"

#include "browser/findbar.h"
#include "browser/pagezoom.h"
#include "menu/menutree.h"
#include "ports/webview.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QToolBar>

#include <functional>

// The zoom reports into status panel 2, which is panels[1] because panel() counts from 1.
BrowserKeys::BrowserKeys(QWidget *window, const BrowserControls &controls, const MenuTree &menus, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_controls(controls)
    , m_findBar(new FindBar(controls.WebBrowser1))
    , m_zoom(new PageZoom(controls.WebBrowser1, controls.panel(2), this))
{
    WebView *view = m_controls.WebBrowser1;
    // The returned closure finds the toolbar action by name each time the key fires, through
    // pressButton, not once here.
    const auto button = [this](const char *key) { return [this, key] { pressButton(QLatin1String(key)); }; };
    // Unlike button, the menu action is looked up once, now, and captured by pointer, so menus is
    // used only during construction.
    const auto menuItem = [&menus](const char *name) {
        return [item = menus.action(QLatin1String(name))] { item->trigger(); };
    };
    // Name becomes the action's object name, which is how keyStop and keySearchBox are found again
    // below; text is marked with QT_TR_NOOP and translated by tr when the action is made.
    const struct
    {
        const char *name;
        const char *text;
        QList<QKeySequence> keys;
        std::function<void()> run;
    } Keys[] = {
        {"keyAddressBox", QT_TR_NOOP("Go to the address box"), {Qt::CTRL | Qt::Key_L, Qt::ALT | Qt::Key_D},
         [this] { focusAddressBox(); }},
        {"keyAddressBoxOrPage", QT_TR_NOOP("Switch between the address box and the page"), {Qt::Key_F6},
         [this] { switchAddressBoxAndPage(); }},
        {"keySearchBox", QT_TR_NOOP("Go to the search box"), {Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_E},
         [this] { focusSearchBox(); }},
        {"keyBack", QT_TR_NOOP("Back"), {Qt::ALT | Qt::Key_Left}, button("back")},
        {"keyForward", QT_TR_NOOP("Forward"), {Qt::ALT | Qt::Key_Right}, button("forward")},
        {"keyRefresh", QT_TR_NOOP("Refresh"), {Qt::Key_F5, Qt::CTRL | Qt::Key_R}, button("refresh")},
        {"keyReloadBypassingCache", QT_TR_NOOP("Reload, bypassing the cache"),
         {Qt::CTRL | Qt::Key_F5, Qt::SHIFT | Qt::Key_F5, Qt::CTRL | Qt::SHIFT | Qt::Key_R},
         [view] { view->reloadBypassingCache(); }},
        {"keyStop", QT_TR_NOOP("Stop"), {Qt::Key_Escape}, button("stop")},
        {"keyHome", QT_TR_NOOP("Home"), {Qt::ALT | Qt::Key_Home}, button("home")},
        {"keyOpen", QT_TR_NOOP("Open"), {Qt::CTRL | Qt::Key_O}, menuItem("mnuopen")},
        {"keySave", QT_TR_NOOP("Save"), {Qt::CTRL | Qt::Key_S}, menuItem("mnusave")},
        {"keyPrint", QT_TR_NOOP("Print"), {Qt::CTRL | Qt::Key_P}, menuItem("mnuprint")},
        {"keyFullScreen", QT_TR_NOOP("Full screen"), {Qt::Key_F11}, [this] { emit fullScreenRequested(); }},
        {"keyFind", QT_TR_NOOP("Find in page"), {Qt::CTRL | Qt::Key_F}, [this] { m_findBar->open(); }},
        {"keyFindNext", QT_TR_NOOP("Find next"), {Qt::Key_F3}, [this] { m_findBar->findNext(); }},
        {"keyFindPrevious", QT_TR_NOOP("Find previous"), {Qt::SHIFT | Qt::Key_F3},
         [this] { m_findBar->findPrevious(); }},
        {"keyZoomIn", QT_TR_NOOP("Zoom in"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
         [this] { m_zoom->zoomIn(); }},
        {"keyZoomOut", QT_TR_NOOP("Zoom out"), {Qt::CTRL | Qt::Key_Minus}, [this] { m_zoom->zoomOut(); }},
        {"keyZoomReset", QT_TR_NOOP("Actual size"), {Qt::CTRL | Qt::Key_0}, [this] { m_zoom->resetZoom(); }},
        {"keyNewWindow", QT_TR_NOOP("New window"), {Qt::CTRL | Qt::Key_N}, [this] { emit newWindowRequested(); }},
        {"keyCloseWindow", QT_TR_NOOP("Close window"), {Qt::CTRL | Qt::Key_W}, [this] { m_window->close(); }},
        {"keyExit", QT_TR_NOOP("Exit"), {Qt::CTRL | Qt::Key_Q}, menuItem("mnuexit")},
    };
    // WindowShortcut context makes each key work wherever the focus is inside the window, the page
    // included.
    for (const auto &key : Keys) {
        auto *action = new QAction(tr(key.text), m_window);
        action->setObjectName(QLatin1String(key.name));
        action->setShortcuts(key.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, key.run);
        m_window->addAction(action);
    }

    // Escape is Stop only while there is a load to stop.
    QAction *stop = m_window->findChild<QAction *>(QStringLiteral("keyStop"), Qt::FindDirectChildrenOnly);
    // A disabled action's shortcut does not fire, so between downloadComplete and the next
    // downloadBegin, Escape is left to the focused widget.
    stop->setEnabled(false);
    connect(view, &WebView::downloadBegin, stop, [stop] { stop->setEnabled(true); });
    connect(view, &WebView::downloadComplete, stop, [stop] { stop->setEnabled(false); });
    // Read back from the action, so both boxes get exactly the table's list, Ctrl+K and Ctrl+E,
    // and their ShortcutOverride handling lets these keys through.
    const QList<QKeySequence> searchBoxKeys =
        m_window->findChild<QAction *>(QStringLiteral("keySearchBox"), Qt::FindDirectChildrenOnly)->shortcuts();
    m_controls.Combo1->setWindowKeys(searchBoxKeys);
    m_controls.Text1->setWindowKeys(searchBoxKeys);
}

void BrowserKeys::focusAddressBox()
{
    // All the text is selected so that typing replaces the address shown.
    m_controls.Combo1->setFocus(Qt::ShortcutFocusReason);
    m_controls.Combo1->lineEdit()->selectAll();
}

void BrowserKeys::switchAddressBoxAndPage()
{
    // F6 toggles: from the address box to the page, from anywhere else to the address box.
    if (m_controls.Combo1->hasFocus())
        m_controls.WebBrowser1->setFocus(Qt::ShortcutFocusReason);
    else
        focusAddressBox();
}

void BrowserKeys::focusSearchBox()
{
    m_controls.Text1->setFocus(Qt::ShortcutFocusReason);
    m_controls.Text1->selectAll();
}

void BrowserKeys::pressButton(const QString &key)
{
    // Only a direct child of Toolbar1 whose object name is key is triggered.
    m_controls.Toolbar1->findChild<QAction *>(key, Qt::FindDirectChildrenOnly)->trigger();
}

#pragma once

#include "browser/browsercontrols.h"

#include <QObject>

class FindBar;
class MenuTree;
class PageZoom;

/// The keys every browser has, as actions of the window (never items of the
/// menu tree) that work wherever the focus is, the page included. They run
/// the same handlers as the toolbar buttons and menu items, and drive the
/// find bar and the page zoom, which this class builds. A new window is
/// asked of whoever keeps the windows (newWindowRequested), the page alone
/// on the screen of the window's full screen (fullScreenRequested).
///
/// Qt gives a focused line edit first call on its editing keys, but the
/// keys to the search box (Ctrl+K, Ctrl+E) reach it from the address and
/// search boxes too, whose editing keys they are with the X11 key scheme,
/// as they do in other browsers. Other text boxes keep theirs. Escape
/// stops only while a page loads, and never in the address or search box,
/// whose Escape is their own.
class BrowserKeys : public QObject
{
    Q_OBJECT
public:
    /// Adds the keys to window, whose controls and menus they use.
    BrowserKeys(QWidget *window, const BrowserControls &controls, const MenuTree &menus, QObject *parent);

    FindBar *findBar() const { return m_findBar; }
    PageZoom *pageZoom() const { return m_zoom; }

signals:
    /// Ctrl+N: the user asked for a new main window.
    void newWindowRequested();
    /// F11: the user asked for the page alone on the screen, or for the window back.
    void fullScreenRequested();

private:
    void focusAddressBox();
    void switchAddressBoxAndPage();
    void focusSearchBox();
    void pressButton(const QString &key);

    QWidget *m_window;
    BrowserControls m_controls;
    FindBar *m_findBar;
    PageZoom *m_zoom;
};

#pragma once

#include "browser/browsercontrols.h"
#include "browser/windowplacement.h"

#include <QObject>

class FindBar;
class MenuTree;
class PageZoom;

/// The keys every browser has, as actions of the window (never items of the
/// menu tree) that work wherever the focus is, the page included. They run
/// the same handlers as the toolbar buttons and menu items, and drive the
/// find bar and the page zoom, which this class builds. A new window is
/// asked of whoever keeps the windows (newWindowRequested).
///
/// A key that the focused text box binds itself stays the box's: Qt gives a
/// line edit first call on its editing keys (with the X11 key scheme Ctrl+K
/// deletes to the end of the line and Ctrl+E moves to it). Escape stops
/// only while a page loads, and never in the address or search box, whose
/// Escape is their own.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusAddressBox();
    void switchAddressBoxAndPage();
    void focusSearchBox();
    void pressButton(const QString &key);
    void toggleFullScreen();

    QWidget *m_window;
    BrowserControls m_controls;
    FindBar *m_findBar;
    PageZoom *m_zoom;
    WindowPlacement m_beforeFullScreen;
};

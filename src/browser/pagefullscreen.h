#pragma once

#include "browser/windowplacement.h"

#include <QObject>
#include <QPointer>

class ClientLayout;
class QMainWindow;
class QWidget;
class WebView;

/// The page filling the screen when it asks to (a video's full-screen
/// button): the window goes full screen showing nothing but the page, no
/// menus, toolbar, boxes, tabs or status bar. Escape or F11, wherever the
/// focus is, or the page's own exit, gives the window back exactly as it
/// was: state, size, position, the controls shown, and the focus.
class PageFullScreen : public QObject
{
    Q_OBJECT
public:
    /// Follows view, whose page fills window's client area through layout.
    PageFullScreen(QMainWindow *window, ClientLayout *layout, WebView *view, QObject *parent);

    /// Whether the page fills the screen.
    bool isOn() const { return m_on; }
    /// Gives the window back at once and tells the page it has left full screen.
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();
    void restore();
    bool isLeaveKey(QObject *receiver, const QEvent *event) const;

    QMainWindow *m_window;
    ClientLayout *m_layout;
    WebView *m_view;
    bool m_on = false;
    WindowPlacement m_placement;
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_hiddenMenuBar; ///< The menu bar, when it was shown before.
};

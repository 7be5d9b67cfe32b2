#pragma once

#include "browser/windowplacement.h"

#include <QObject>
#include <QPointer>

class ClientLayout;
class QMainWindow;
class QWidget;
class WebView;

/// The page alone on the screen: the window goes full screen showing
/// nothing but the page, no menus, toolbar, boxes, tabs or status bar. The
/// page asks for it (a video's full-screen button), or the user does (F11,
/// toggle()); giving the window back restores it exactly as it was: state,
/// size, position, the controls shown, and the focus.
///
/// While the page fills the screen at its own request, Escape or F11,
/// wherever the focus is, or the page's own exit ends that request; the
/// window stays alone on the screen if the user had asked for it before.
/// While only the user asked, Escape is the page's and F11 gives the
/// window back.
class PageFullScreen : public QObject
{
    Q_OBJECT
public:
    /// Follows view, whose page fills window's client area through layout.
    PageFullScreen(QMainWindow *window, ClientLayout *layout, WebView *view, QObject *parent);

    /// Whether the page fills the screen at its own request.
    bool isOn() const { return m_pageAsked; }
    /// Ends the page's request at once and tells the page it has left full screen.
    void leave();
    /// F11: shows the page alone, or gives the window back as it was.
    void toggle();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pageEntered();
    void pageLeft();
    void showPageAlone();
    void giveWindowBack();
    bool isLeaveKey(QObject *receiver, const QEvent *event) const;

    QMainWindow *m_window;
    ClientLayout *m_layout;
    WebView *m_view;
    bool m_pageAsked = false; ///< The page fills the screen at its own request.
    bool m_userAsked = false; ///< The user asked for the page alone (F11).
    bool m_alone = false;     ///< The window shows the page alone, at either's request.
    WindowPlacement m_placement;
    QPointer<QWidget> m_focus;
    QPointer<QWidget> m_hiddenMenuBar; ///< The menu bar, when it was shown before.
};

#include "browser/pagefullscreen.h"

#include "browser/clientlayout.h"
#include "ports/webview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

PageFullScreen::PageFullScreen(QMainWindow *window, ClientLayout *layout, WebView *view, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_layout(layout)
    , m_view(view)
{
    connect(view, &WebView::fullScreenChange, this, [this](bool on) {
        if (on && !m_pageAsked)
            pageEntered();
        else if (!on && m_pageAsked)
            pageLeft();
    });
}

void PageFullScreen::leave()
{
    if (!m_pageAsked)
        return;
    // The window comes back at once, whether or not the page answers.
    pageLeft();
    m_view->exitFullScreen();
}

void PageFullScreen::toggle()
{
    if (m_pageAsked) {
        leave();
        return;
    }
    m_userAsked = !m_userAsked;
    if (m_userAsked)
        showPageAlone();
    else
        giveWindowBack();
}

void PageFullScreen::pageEntered()
{
    m_pageAsked = true;
    // Escape and F11 must reach this before the window's keys and the page.
    qApp->installEventFilter(this);
    showPageAlone();
}

void PageFullScreen::pageLeft()
{
    m_pageAsked = false;
    qApp->removeEventFilter(this);
    if (!m_userAsked)
        giveWindowBack();
}

void PageFullScreen::showPageAlone()
{
    if (m_alone)
        return;
    m_alone = true;
    m_placement.save(m_window);
    m_focus = QApplication::focusWidget();
    // Everything but the page goes: the menu bar, and the client area's
    // controls.
    m_hiddenMenuBar = m_window->menuBar()->isHidden() ? nullptr : m_window->menuBar();
    if (m_hiddenMenuBar)
        m_hiddenMenuBar->hide();
    m_layout->setPageFillsClient(true);
    m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    m_view->setFocus(Qt::OtherFocusReason);
}

void PageFullScreen::giveWindowBack()
{
    if (!m_alone)
        return;
    m_alone = false;
    m_layout->setPageFillsClient(false);
    if (m_hiddenMenuBar)
        m_hiddenMenuBar->show();
    m_placement.restore(m_window);
    if (m_focus && m_focus->isVisible())
        m_focus->setFocus(Qt::OtherFocusReason);
}

bool PageFullScreen::isLeaveKey(QObject *receiver, const QEvent *event) const
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<const QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Escape && key->key() != Qt::Key_F11) || key->modifiers() != Qt::NoModifier)
        return false;
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->window() == m_window;
}

bool PageFullScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (!isLeaveKey(watched, event))
        return QObject::eventFilter(watched, event);
    // Taking the override keeps the key from every shortcut (Stop, the
    // window's own full screen); the key press that follows leaves.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        leave();
    return true;
}

#include "geometry/centredwindow.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

/// How long after being shown a window may still get its frame, and how
/// often it is looked at meanwhile: the frame's size arrives as a property
/// of the window, with no event of its own. Later moves are the user's.
constexpr int FrameWaitMs = 1500;
constexpr int FrameCheckMs = 50;

/// A cascade's step is about a title bar's height, each way.
constexpr int CascadeStep = 32;
constexpr int CascadeSteps = 6;

} // namespace

CentredWindow::CentredWindow(QWidget *window, double raise)
    : QObject(window)
    , m_window(window)
    , m_raise(raise)
{
    m_frameCheck.setInterval(FrameCheckMs);
    connect(&m_frameCheck, &QTimer::timeout, this, &CentredWindow::checkFrame);
}

void CentredWindow::cascade(int windowsBefore)
{
    m_offset = QPoint(CascadeStep, CascadeStep) * (windowsBefore % CascadeSteps);
}

QMargins CentredWindow::frame() const
{
    const QRect inner = m_window->geometry();
    const QRect outer = m_window->frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void CentredWindow::centre()
{
    place();
    if (m_waitingForFrame)
        return;
    m_waitingForFrame = true;
    m_window->installEventFilter(this);
    if (m_window->isVisible())
        watchForTheFrame();
}

void CentredWindow::place()
{
    if (m_window->isMaximized() || m_window->isFullScreen() || m_window->isMinimized())
        return;
    const QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect available = screen->geometry();
    m_frameUsed = frame();
    const QSize outer = m_window->size().grownBy(m_frameUsed);
    const double left = (available.width() - outer.width()) / 2.0;
    const double top = (available.height() - outer.height()) / 2.0 - m_raise;
    // move() places the frame's top left corner.
    m_window->move(QPoint(available.x() + qRound(left), available.y() + qRound(top)) + m_offset);
}

void CentredWindow::watchForTheFrame()
{
    m_frameDeadline.setRemainingTime(FrameWaitMs);
    m_frameCheck.start();
    QTimer::singleShot(0, this, &CentredWindow::checkFrame);
}

bool CentredWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        watchForTheFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The frame arrives with a move or resize once the window is mapped.
        checkFrame();
        break;
    default:
        break;
    }
    return false;
}

void CentredWindow::checkFrame()
{
    if (!m_waitingForFrame)
        return;
    if (m_window->isVisible() && frame() != m_frameUsed) {
        stopWaiting();
        place();
    } else if (m_frameDeadline.hasExpired()) {
        stopWaiting();
    }
}

void CentredWindow::stopWaiting()
{
    m_waitingForFrame = false;
    m_frameCheck.stop();
    m_window->removeEventFilter(this);
}

#include "engine/pagewatchdog.h"

#include <QApplication>
#include <QPointer>
#include <QWebEnginePage>
#include <QWidget>

PageWatchdog::PageWatchdog(QWebEnginePage *page, QWidget *view)
    : QObject(view)
    , m_page(page)
    , m_view(view)
{
    m_nextProbe.setSingleShot(true);
    m_deadline.setSingleShot(true);
    // Nothing here needs the millisecond: let the system bundle the wake-ups.
    m_nextProbe.setTimerType(Qt::CoarseTimer);
    m_deadline.setTimerType(Qt::CoarseTimer);
    setTimeout(DefaultTimeout);
    connect(&m_nextProbe, &QTimer::timeout, this, &PageWatchdog::probe);
    connect(&m_deadline, &QTimer::timeout, this, &PageWatchdog::silenceLasted);
    // A load may move the page to another renderer, and a renderer that
    // ends never answers: the probe in flight then means nothing.
    connect(page, &QWebEnginePage::loadStarted, this, &PageWatchdog::restart);
    connect(page, &QWebEnginePage::renderProcessPidChanged, this, &PageWatchdog::restart);
}

void PageWatchdog::setTimeout(std::chrono::milliseconds timeout)
{
    m_deadline.setInterval(timeout);
    m_nextProbe.setInterval(timeout / 2);
}

void PageWatchdog::restart()
{
    ++m_probe;
    m_waiting = false;
    m_deadline.stop();
    becomeResponsive();
    m_nextProbe.start();
}

void PageWatchdog::probe()
{
    if (!m_view->isVisible() || m_view->window()->isMinimized()) {
        m_nextProbe.start();
        return;
    }
    m_waiting = true;
    const quint64 probe = ++m_probe;
    // In the page's own world, which exists already (another world would
    // cost a script context per page); "0" does nothing a page could see.
    // The answer may come after this watchdog is gone.
    m_page->runJavaScript(QStringLiteral("0"), [self = QPointer<PageWatchdog>(this), probe](const QVariant &) {
        if (self)
            self->answered(probe);
    });
    m_deadline.start();
}

void PageWatchdog::answered(quint64 probe)
{
    if (probe != m_probe || !m_waiting)
        return;
    m_waiting = false;
    m_deadline.stop();
    becomeResponsive();
    m_nextProbe.start();
}

void PageWatchdog::silenceLasted()
{
    // A modal dialog (a page's alert, the print dialog) holds the renderer
    // until it closes: that is no hang.
    if (!QApplication::activeModalWidget()) {
        m_silent = true;
        emit unresponsive();
    }
    m_deadline.start();
}

void PageWatchdog::becomeResponsive()
{
    if (!m_silent)
        return;
    m_silent = false;
    emit responsive();
}

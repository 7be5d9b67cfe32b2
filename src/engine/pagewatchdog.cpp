#include "engine/pagewatchdog.h"

#include <QApplication>
#include <QChildEvent>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

/// A probe right behind the user's input would race it to the renderer and
/// could be answered before the input's handler begins; a moment later,
/// a handler that hangs has begun.
constexpr std::chrono::milliseconds InputSettles{300};

} // namespace

PageWatchdog::PageWatchdog(QWebEngineView *view)
    : QObject(view)
    , m_view(view)
{
    m_afterInput.setSingleShot(true);
    m_afterInput.setInterval(InputSettles);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(DefaultTimeout);
    connect(&m_afterInput, &QTimer::timeout, this, &PageWatchdog::probe);
    connect(&m_deadline, &QTimer::timeout, this, &PageWatchdog::silenceLasted);
    // A load may move the page to another renderer, and a renderer that
    // ends never answers: the probe in flight then means nothing.
    QWebEnginePage *page = view->page();
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        restart();
        probe();
    });
    connect(page, &QWebEnginePage::renderProcessPidChanged, this, &PageWatchdog::restart);
    // The document that asked may have been replaced in the same renderer,
    // dropping the answer: ask the one that loaded.
    connect(page, &QWebEnginePage::loadFinished, this, [this] {
        if (!m_waiting)
            return;
        restart();
        probe();
    });
    // The user's input goes to the widget that draws the page, which the
    // view makes anew for each renderer.
    view->installEventFilter(this);
    for (QObject *child : view->children())
        child->installEventFilter(this);
}

bool PageWatchdog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (watched == m_view)
            static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
        if (!m_waiting && !m_afterInput.isActive())
            m_afterInput.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PageWatchdog::restart()
{
    ++m_probe;
    m_waiting = false;
    m_afterInput.stop();
    m_deadline.stop();
    becomeResponsive();
}

void PageWatchdog::probe()
{
    if (m_waiting)
        return;
    m_waiting = true;
    const quint64 probe = ++m_probe;
    // In the page's own world, which exists already (another world would
    // cost a script context per page); "0" does nothing a page could see.
    // The answer may come after this watchdog is gone.
    m_view->page()->runJavaScript(QStringLiteral("0"), [self = QPointer<PageWatchdog>(this), probe](const QVariant &) {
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

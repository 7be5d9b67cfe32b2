#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QWebEnginePage;
class QWidget;

/// Tells when a page stops answering. While its view is on screen it asks
/// the page's renderer to evaluate a no-op script every timeout / 2; a
/// renderer stuck in a script (or otherwise hung) cannot answer. No answer
/// within timeout makes the page unresponsive, and every further timeout of
/// silence says so again; the late answer, a new load or a new renderer
/// makes it responsive.
///
/// The engine itself tells nothing of a hung renderer, so this is the only
/// way to learn of one; the probe costs one message to the renderer every
/// few seconds, and none while the view is hidden or its window minimised.
class PageWatchdog : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    /// Watches page, shown in view; probing starts with the page's first load.
    PageWatchdog(QWebEnginePage *page, QWidget *view);

    /// How long a page may stay silent before it counts as unresponsive.
    void setTimeout(std::chrono::milliseconds timeout);

signals:
    void unresponsive();
    void responsive();

private:
    void restart();
    void probe();
    void answered(quint64 probe);
    void silenceLasted();
    void becomeResponsive();

    QWebEnginePage *m_page;
    QWidget *m_view;
    QTimer m_nextProbe;
    QTimer m_deadline;
    quint64 m_probe = 0;      ///< Number of the latest probe; answers to older ones are stale.
    bool m_waiting = false;   ///< The latest probe awaits its answer.
    bool m_silent = false;    ///< Reported unresponsive, not yet responsive again.
};

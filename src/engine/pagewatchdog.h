#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QWebEngineView;

/// Tells when the page of a view stops answering. When a load starts, and
/// when the user acts on the page (a key, a click, the wheel), it asks the
/// page's renderer to evaluate a no-op script, which a renderer stuck in a
/// script (or hung otherwise) cannot answer. No answer within the timeout
/// makes the page unresponsive, and every further timeout of silence says
/// so again; the late answer, a new load or a new renderer makes it
/// responsive.
///
/// The engine tells nothing of a hung renderer: the probe is the only way to
/// learn of one. It is sent only when someone waits on the page, as other
/// browsers watch for hangs: a page left alone costs nothing (a probe every
/// 5 s raised the idle program's CPU by a quarter to a half), and one that
/// hung while nobody looked is found at the first key or click.
class PageWatchdog : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{10000};

    /// Watches the page of view.
    explicit PageWatchdog(QWebEngineView *view);

    /// How long a page may stay silent before it counts as unresponsive.
    void setTimeout(std::chrono::milliseconds timeout) { m_deadline.setInterval(timeout); }

signals:
    void unresponsive();
    void responsive();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restart();
    void probe();
    void answered(quint64 probe);
    void silenceLasted();
    void becomeResponsive();

    QWebEngineView *m_view;
    QTimer m_afterInput;
    QTimer m_deadline;
    quint64 m_probe = 0;    ///< Number of the latest probe; answers to older ones are stale.
    bool m_waiting = false; ///< The latest probe awaits its answer.
    bool m_silent = false;  ///< Reported unresponsive, not yet responsive again.
};

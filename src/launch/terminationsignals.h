#pragma once

#include <QObject>

class QSocketNotifier;

/// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal, delivered by the event
/// loop, so that a logout, `kill` or Ctrl+C in a terminal ends the program
/// as File › Exit does: every window unloads and the web profile writes what
/// it holds. Left to their default, these signals end the process at once,
/// and the engine writes cookies only every 30 s: a login made just before
/// was lost. A second signal while the first is being handled ends the
/// process at once, as the default would.
///
/// One per program; the signals go back to their default when it goes.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    /// Whether a signal came and terminationRequested was raised for it,
    /// for whoever was not yet listening then.
    bool isRequested() const { return m_requested; }

signals:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_requested = false;
};

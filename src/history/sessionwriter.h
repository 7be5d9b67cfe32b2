#pragma once

#include "history/sessionfile.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

/// Writes the session a while after it changes, so that a burst of changes
/// costs one write, and at once when asked (a clean exit).
class SessionWriter : public QObject
{
    Q_OBJECT
public:
    /// Builds the session as it is now, when a write is due.
    using Snapshot = std::function<Session()>;

    static constexpr std::chrono::milliseconds DefaultDelay = std::chrono::seconds(10);

    SessionWriter(const SessionFile &file, Snapshot snapshot,
                  std::chrono::milliseconds delay = DefaultDelay, QObject *parent = nullptr);

    /// Something the session holds has changed: it is written within the
    /// delay. Later changes do not put the write off.
    void sessionChanged();
    /// Writes now if a change is waiting; false when that write failed.
    bool flush();
    bool isPending() const { return m_timer.isActive(); }

signals:
    /// The first write of the run that failed; message says so for the user.
    void writeFailed(const QString &message);

private:
    bool writeNow();

    const SessionFile m_file;
    const Snapshot m_snapshot;
    QTimer m_timer;
    bool m_failureReported = false;
};

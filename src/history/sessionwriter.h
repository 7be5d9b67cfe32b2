#pragma once

#include "history/sessionfile.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>

/// Writes the session a while after it changes, so that a burst of changes
/// costs one write, and at once when asked (a clean exit). The caller's
/// thread only takes the snapshot; the file is written on a thread of the
/// writer's own, as its sync to disk can take as long as the disk does.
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
    /// Writes a waiting change at once and returns when every write has
    /// ended; false when the last one failed.
    bool flush();
    bool isPending() const { return m_timer.isActive(); }

signals:
    /// The first write of the run that failed; message says so for the user.
    void writeFailed(const QString &message);

private:
    void startWrite();
    void reportFailure();

    const SessionFile m_file;
    const Snapshot m_snapshot;
    QTimer m_timer;
    bool m_failureReported = false;
    std::atomic<bool> m_lastWriteSucceeded = true;
    /// One thread, so that writes end in the order they began. Last, so that
    /// it is destroyed first: its destructor waits for the write under way.
    QThreadPool m_disk;
};

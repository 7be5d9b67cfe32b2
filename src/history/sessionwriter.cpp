/*
 * Puts off session writes with a single-shot timer and runs them on a one-thread pool. When a
 * write is due, the snapshot and its bytes are made on the caller's thread; only the file write
 * runs on the pool. A failure comes back to the object's thread through a queued call and is
 * reported once per run.
 */
#include "history/sessionwriter.h"

#include <QDir>

SessionWriter::SessionWriter(const SessionFile &file, Snapshot snapshot, std::chrono::milliseconds delay,
                             QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_snapshot(std::move(snapshot))
{
    m_disk.setMaxThreadCount(1);
    m_disk.setObjectName(QStringLiteral("session writer"));
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &SessionWriter::startWrite);
}

void SessionWriter::sessionChanged()
{
    // Not restarted while running, so steady changes are still written within one delay of the
    // first.
    if (!m_timer.isActive())
        m_timer.start();
}

bool SessionWriter::flush()
{
    if (m_timer.isActive()) {
        m_timer.stop();
        startWrite();
    }
    m_disk.waitForDone();
    return m_lastWriteSucceeded;
}

void SessionWriter::startWrite()
{
    // The snapshot and encoding run here, on the caller's thread; the lambda gets its own copy of
    // the file.
    m_disk.start([this, file = m_file, bytes = SessionFile::encode(m_snapshot())] {
        // Atomic because flush() reads it on the caller's thread.
        m_lastWriteSucceeded = file.writeEncoded(bytes);
        if (!m_lastWriteSucceeded)
            QMetaObject::invokeMethod(this, &SessionWriter::reportFailure, Qt::QueuedConnection);
    });
}

void SessionWriter::reportFailure()
{
    // Only the first failure is reported; later ones are silent.
    if (m_failureReported)
        return;
    m_failureReported = true;
    emit writeFailed(tr("Brawlscope cannot save its open windows to %1, so they cannot be brought "
                        "back after a crash.")
                         .arg(QDir::toNativeSeparators(m_file.filePath())));
}

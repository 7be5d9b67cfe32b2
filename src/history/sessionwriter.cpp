#include "history/sessionwriter.h"

#include <QDir>

SessionWriter::SessionWriter(const SessionFile &file, Snapshot snapshot, std::chrono::milliseconds delay,
                             QObject *parent)
    : QObject(parent)
    , m_file(file)
    , m_snapshot(std::move(snapshot))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(delay);
    connect(&m_timer, &QTimer::timeout, this, &SessionWriter::writeNow);
}

void SessionWriter::sessionChanged()
{
    if (!m_timer.isActive())
        m_timer.start();
}

bool SessionWriter::flush()
{
    if (!m_timer.isActive())
        return true;
    m_timer.stop();
    return writeNow();
}

bool SessionWriter::writeNow()
{
    if (m_file.write(m_snapshot()))
        return true;
    if (!m_failureReported) {
        m_failureReported = true;
        emit writeFailed(tr("Brawlscope cannot save its open windows to %1, so they cannot be brought "
                            "back after a crash.")
                             .arg(QDir::toNativeSeparators(m_file.filePath())));
    }
    return false;
}

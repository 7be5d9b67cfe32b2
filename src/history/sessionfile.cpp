/*
 * Saves and restores the session as a QDataStream with a fixed stream version: a header of magic,
 * format version and window count, then the fields of each window in order. read() takes only a
 * file that holds exactly that and moves any other aside. encode() and writeEncoded() are apart so
 * that the bytes can be made on one thread and written whole, through writeWholeFile(), on
 * another.
 */
#include "history/sessionfile.h"

#include "damagedfile/damagedfile.h"
#include "history/historylog.h"
#include "history/wholefile.h"
#include "settings/settingskeys.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// "BSSN", then the format's version. The stream's own version is fixed, so
// that a later Qt reads what an earlier one wrote.
constexpr quint32 Magic = 0x4253534e;
// readSession() accepts only this value, so a file of any other format is unreadable.
constexpr quint32 FormatVersion = 1;
constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;

// The field order must match operator>> below.
QDataStream &operator<<(QDataStream &out, const SessionWindow &window)
{
    return out << window.normalGeometry << window.maximised << window.fullScreen << window.pageHistory
               << window.address;
}

QDataStream &operator>>(QDataStream &in, SessionWindow &window)
{
    return in >> window.normalGeometry >> window.maximised >> window.fullScreen >> window.pageHistory
        >> window.address;
}

// Reads a whole session; false for anything but exactly one session of
// this format.
bool readSession(QIODevice &device, Session &session)
{
    QDataStream in(&device);
    in.setVersion(StreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    quint32 count = 0;
    in >> magic >> version >> count;
    // A file too short for the header leaves the stream's status not Ok, so it is rejected here
    // too.
    if (in.status() != QDataStream::Ok || magic != Magic || version != FormatVersion)
        return false;
    // No reserve(count): a damaged count must not allocate.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        SessionWindow window;
        in >> window;
        // Appended even when this window failed to read; read() then clears the session.
        session.append(window);
    }
    // atEnd() rejects trailing bytes, so a file holding more windows than its count is unreadable.
    return in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

SessionFile::SessionFile(const QString &filePath)
    : m_filePath(filePath)
{
}

QString SessionFile::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + QLatin1StringView(SettingsKeys::ApplicationName) + QLatin1StringView("/session");
}

SessionFile::ReadResult SessionFile::read() const
{
    ReadResult result;
    QFile file(m_filePath);
    // A missing file is Absent, with an empty session and nothing moved.
    if (!file.exists())
        return result;
    if (file.open(QIODevice::ReadOnly) && readSession(file, result.session)) {
        result.status = ReadStatus::Read;
        return result;
    }
    // Closed before keepDamagedFile() moves it.
    file.close();
    result.status = ReadStatus::Unreadable;
    // A session read only in part is dropped.
    result.session.clear();
    result.keptAs = keepDamagedFile(m_filePath, KeepDamaged::Move);
    qCWarning(lcHistory, "the session file %s cannot be read; %s", qUtf8Printable(m_filePath),
              result.keptAs.isEmpty() ? "it could not be kept aside"
                                      : qUtf8Printable(QStringLiteral("kept as ") + result.keptAs));
    return result;
}

QByteArray SessionFile::encode(const Session &session)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    // The count goes out as a quint32, as readSession() reads it.
    out << Magic << FormatVersion << quint32(session.size());
    for (const SessionWindow &window : session)
        out << window;
    return bytes;
}

bool SessionFile::writeEncoded(const QByteArray &bytes) const
{
    return writeWholeFile(m_filePath, bytes);
}

bool SessionFile::remove() const
{
    return QFile::remove(m_filePath) || !QFileInfo::exists(m_filePath);
}

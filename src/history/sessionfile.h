#pragma once

#include "history/session.h"

#include <QString>

/// The file that keeps the open windows, so that they can come back after
/// a crash. A versioned QDataStream, written whole or not at all.
class SessionFile
{
public:
    enum class ReadStatus {
        Read,
        Absent,     ///< No file: nothing to restore.
        Unreadable, ///< Damaged, cut short or of another format: nothing to restore.
    };
    struct ReadResult
    {
        ReadStatus status = ReadStatus::Absent;
        Session session;
        /// Where an unreadable file was moved; empty when it could not be.
        QString keptAs;
    };

    explicit SessionFile(const QString &filePath);

    /// "session" in the program's folder of the user's data folder.
    static QString defaultFilePath();
    QString filePath() const { return m_filePath; }

    /// Reads the session. A file that cannot be read is moved aside as
    /// "<file>.damaged-<time>", so that nothing overwrites it.
    ReadResult read() const;
    /// Replaces the file with session; false, with the file as it was, when
    /// it cannot be written.
    bool write(const Session &session) const { return writeEncoded(encode(session)); }
    /// The file's bytes for session: what write() writes, made apart from
    /// the writing so that another thread can do that.
    static QByteArray encode(const Session &session);
    /// Replaces the file with bytes made by encode().
    bool writeEncoded(const QByteArray &bytes) const;
    /// Forgets the session; true when no file is left.
    bool remove() const;

private:
    const QString m_filePath;
};

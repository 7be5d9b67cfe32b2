#include "enginepure/profilelock.h"

#include "enginepure/enginepurelog.h"

#include <QDir>

ProfileLock::ProfileLock(const QString &folder)
    : m_lock(QDir(folder).filePath(QStringLiteral("profile.lock")))
{
    // Held for the whole session: only a dead holder makes the lock stale,
    // never its age.
    m_lock.setStaleLockTime(0);
    if (!QDir().mkpath(folder)) {
        qCWarning(lcEnginePure, "cannot make the profile folder %s", qUtf8Printable(folder));
        return;
    }
    if (m_lock.tryLock(0)) {
        m_outcome = Held;
    } else if (m_lock.error() == QLockFile::LockFailedError) {
        m_outcome = HeldElsewhere;
    } else {
        qCWarning(lcEnginePure, "cannot write the profile lock in %s", qUtf8Printable(folder));
    }
}

#pragma once

#include <QLockFile>
#include <QString>

/// Claims a profile folder for this process alone. The engine's cookie and
/// storage databases take one writer, so a second process must not open a
/// profile that another one holds. A lock left by a process that died is
/// taken over.
class ProfileLock
{
public:
    enum Outcome {
        Held,          ///< This process holds the folder.
        HeldElsewhere, ///< Another live process holds it.
        Unwritable,    ///< The folder or its lock cannot be written.
    };

    /// Tries at once, without waiting, to claim folder; makes the folder
    /// when missing. The claim ends with the object.
    explicit ProfileLock(const QString &folder);

    /// How the claim went.
    Outcome outcome() const { return m_outcome; }

private:
    QLockFile m_lock;
    Outcome m_outcome = Unwritable;
};

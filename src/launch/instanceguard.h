#pragma once

#include "launch/launch.h"

#include <QObject>

class QLocalServer;
class QLocalSocket;

/// Keeps one running copy of the program per profile folder. The first copy
/// listens on a local socket named after the folder; a later start hands its
/// launch over to it and ends, so the profile, the settings store and the
/// windows stay in one process. Another profile folder (another
/// XDG_DATA_HOME) is another program, and runs on its own.
///
/// The exchange: the running copy greets each connection with one byte, the
/// later start then sends its launch (a 32-bit big-endian length and
/// Launch::encoded()), and the running copy acknowledges it with one byte
/// before it opens anything. A start that gets no greeting sends nothing, so
/// a copy that hangs and recovers later never opens a launch that another
/// copy has opened meanwhile.
class InstanceGuard : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 5000;
    /// The longest launch message taken: more than a command line can hold.
    static constexpr qsizetype MaxMessageBytes = 8 * 1024 * 1024;

    /// Guards the profile in profileFolder.
    explicit InstanceGuard(const QString &profileFolder, QObject *parent = nullptr);
    ~InstanceGuard() override;

    /// The socket of the copy running on profileFolder: in the user's runtime
    /// folder, named by a hash of the folder's canonical path (a unix socket's
    /// path holds at most 107 bytes). Makes the folder when it is missing, so
    /// that its canonical path is the same before and after the profile
    /// first fills it.
    static QString socketPath(const QString &profileFolder);

    /// Hands launch to the copy running on the same profile folder; true
    /// once that copy has taken it. Otherwise this process becomes that copy
    /// and returns false: later launches arrive as launched(). A socket left
    /// by a copy that was killed is removed first. A copy that is there but
    /// does not answer within the timeout keeps its socket: this process
    /// then runs on its own and takes no launches.
    bool handOver(const Launch &launch);

    /// Whether later starts hand their launches to this process.
    bool isListening() const;

    /// How long a start waits for each answer of the running copy.
    void setTimeout(int milliseconds) { m_timeoutMs = milliseconds; }

signals:
    /// A later start handed its launch over.
    void launched(const Launch &launch);

private:
    enum class Answer { Taken, NobodyThere, NoAnswer };

    Answer send(const Launch &launch) const;
    void listen();
    void greet();
    void receive(QLocalSocket *socket);

    QString m_path;
    QLocalServer *m_server;
    int m_timeoutMs = DefaultTimeoutMs;
};

/*
 * Lets the copies of the program on one profile folder find each other over a local socket whose
 * path comes from the folder. A start calls handOver under a lock file: send connects, waits for
 * the greeting byte, writes the length-prefixed launch and waits for the taken byte; with nobody
 * there, the stale socket is removed and listen makes this process the server. As server, greet
 * answers each connection, and receive gathers its bytes until a whole message is in, then
 * acknowledges it and emits launched.
 */
#include "launch/instanceguard.h"

#include "launch/launchlog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

#include <unistd.h>

namespace {

constexpr char Greeting = 'G';
constexpr char Taken = 'T';
/// The longest socket path that fits a sockaddr_un, with room to spare.
constexpr qsizetype LongestSocketPath = 100;

/// The launch message in flight on a connection.
constexpr char PendingProperty[] = "brawlscopeLaunch";

// abort drops unsent bytes and closes at once; deleteLater waits for the event loop, because
// receive is still running with this socket.
void drop(QLocalSocket *socket)
{
    socket->abort();
    socket->deleteLater();
}

} // namespace

InstanceGuard::InstanceGuard(const QString &profileFolder, QObject *parent)
    : QObject(parent)
    , m_path(socketPath(profileFolder))
    , m_server(new QLocalServer(this))
{
    // Only this user may hand launches over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceGuard::greet);
}

InstanceGuard::~InstanceGuard() = default;

QString InstanceGuard::socketPath(const QString &profileFolder)
{
    // canonicalFilePath is empty for a folder that does not exist, so the folder is made first; if
    // it still has none, the cleaned absolute path is hashed instead.
    QDir().mkpath(profileFolder);
    QString key = QFileInfo(profileFolder).canonicalFilePath();
    if (key.isEmpty())
        key = QDir::cleanPath(QDir(profileFolder).absolutePath());
    const QString name = QStringLiteral("brawlscope-")
        + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString inRuntime = runtime + QLatin1Char('/') + name;
    // The name is always 43 characters, the prefix and 32 hex digits; under a runtime folder of 14
    // bytes the path is 14 + 1 + 43 = 58 bytes, within the limit.
    if (!runtime.isEmpty() && QFile::encodeName(inRuntime).size() <= LongestSocketPath)
        return inRuntime;
    // The temporary folder is shared: the user's id keeps the name apart.
    return QDir::tempPath() + QStringLiteral("/%1-%2").arg(name).arg(::getuid());
}

bool InstanceGuard::handOver(const Launch &launch)
{
    // Two starts at once must not both find nobody and take the socket in
    // turn; a lock left by a killed start is stale by its process id.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // The lock stays held until handOver returns, through both send and listen; without it after
    // three timeouts the start goes on anyway.
    if (!lock.tryLock(3 * m_timeoutMs))
        qCWarning(lcLaunch, "another start holds %s; going on without it", qUtf8Printable(lock.fileName()));
    switch (send(launch)) {
    case Answer::Taken:
        return true;
    case Answer::NobodyThere:
        // No copy runs, or a killed one left its socket behind.
        QLocalServer::removeServer(m_path);
        listen();
        return false;
    case Answer::NoAnswer:
        qCWarning(lcLaunch, "the running copy does not answer; this one runs on its own");
        return false;
    }
    return false;
}

bool InstanceGuard::isListening() const
{
    return m_server->isListening();
}

InstanceGuard::Answer InstanceGuard::send(const Launch &launch) const
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // Not found or refused means no socket or a dead one; any other failure, such as a timeout,
    // counts as a living copy that does not answer.
    if (!socket.waitForConnected(m_timeoutMs)) {
        const bool nobody = socket.error() == QLocalSocket::ServerNotFoundError
            || socket.error() == QLocalSocket::ConnectionRefusedError;
        if (!nobody)
            qCWarning(lcLaunch, "cannot reach the running copy: %s", qUtf8Printable(socket.errorString()));
        return nobody ? Answer::NobodyThere : Answer::NoAnswer;
    }
    // A copy that greets is alive; only then does the launch go out.
    const auto answered = [&socket, this](char expected) {
        char byte = 0;
        // A byte already buffered is read without waiting, since waitForReadyRead waits for new
        // data only.
        return (socket.bytesAvailable() > 0 || socket.waitForReadyRead(m_timeoutMs)) && socket.getChar(&byte)
            && byte == expected;
    };
    if (!answered(Greeting))
        return Answer::NoAnswer;
    const QByteArray message = launch.encoded();
    QByteArray length(4, '\0');
    // For a message of 300 bytes the prefix is 00 00 01 2C.
    qToBigEndian(quint32(message.size()), length.data());
    socket.write(length + message);
    if (!socket.waitForBytesWritten(m_timeoutMs) || !answered(Taken))
        return Answer::NoAnswer;
    return Answer::Taken;
}

void InstanceGuard::listen()
{
    if (!m_server->listen(m_path))
        qCWarning(lcLaunch, "cannot listen on %s (%s); later starts run on their own", qUtf8Printable(m_path),
                  qUtf8Printable(m_server->errorString()));
}

void InstanceGuard::greet()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        socket->putChar(Greeting);
    }
}

void InstanceGuard::receive(QLocalSocket *socket)
{
    // Bytes of an unfinished message wait in a property of the socket between readyRead calls, as
    // the length and the message may arrive in pieces.
    QByteArray pending = socket->property(PendingProperty).toByteArray() + socket->readAll();
    if (pending.size() < 4) {
        socket->setProperty(PendingProperty, pending);
        return;
    }
    const quint32 length = qFromBigEndian<quint32>(pending.constData());
    // The length is checked before the body is awaited, so a huge claimed length is refused
    // without buffering it.
    if (length > quint32(MaxMessageBytes)) {
        qCWarning(lcLaunch, "refused a launch message of %u bytes", length);
        drop(socket);
        return;
    }
    if (pending.size() < 4 + qsizetype(length)) {
        socket->setProperty(PendingProperty, pending);
        return;
    }
    socket->setProperty(PendingProperty, QVariant());
    const std::optional<Launch> launch = Launch::decoded(pending.mid(4, length));
    if (!launch) {
        qCWarning(lcLaunch, "refused a launch message that is not one");
        drop(socket);
        return;
    }
    // Taken is flushed before launched is emitted, so the waiting start can end before this copy
    // opens anything.
    socket->putChar(Taken);
    socket->flush();
    socket->disconnectFromServer();
    emit launched(*launch);
}

#include "loopbackhttpserver.h"

#include <QHostAddress>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

/// The parts of a request head the server acts on.
struct RequestHead
{
    QByteArray method;
    QByteArray target;
    QByteArray authorization;      ///< The Authorization header's value.
    QByteArray proxyAuthorization; ///< The Proxy-Authorization header's value.
    qsizetype contentLength = 0;
    bool valid = false;
};

namespace {

// Limits that keep a misbehaving client from growing a buffer without end.
constexpr qsizetype MaxHeadSize = 64 * 1024;
constexpr qsizetype MaxBodySize = 16 * 1024 * 1024;

/// Parses the request line, Content-Length and the sign-in headers of head (the text before the
/// blank line); valid stays false for anything that is not HTTP.
RequestHead parseHead(const QByteArray &head)
{
    RequestHead result;
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || requestLine[0].isEmpty() || requestLine[1].isEmpty()
        || !requestLine[2].startsWith("HTTP/"))
        return result;
    result.method = requestLine[0];
    result.target = requestLine[1];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.first(colon).trimmed().toLower();
        if (name == "authorization")
            result.authorization = line.mid(colon + 1).trimmed();
        if (name == "proxy-authorization")
            result.proxyAuthorization = line.mid(colon + 1).trimmed();
        if (name != "content-length")
            continue;
        bool ok = false;
        const qlonglong length = line.mid(colon + 1).trimmed().toLongLong(&ok);
        if (!ok || length < 0 || length > MaxBodySize)
            return result;
        result.contentLength = length;
    }
    result.valid = true;
    return result;
}

QByteArray response(const QByteArray &status, const QByteArray &contentType,
                    const QByteArray &body, bool headOnly = false, const QByteArray &extraHeader = {})
{
    QByteArray text = "HTTP/1.1 " % status % "\r\n";
    if (!extraHeader.isEmpty())
        text += extraHeader % "\r\n";
    if (!contentType.isEmpty())
        text += "Content-Type: " % contentType % "\r\n";
    text += "Content-Length: " % QByteArray::number(body.size())
            % "\r\nConnection: close\r\n\r\n";
    if (!headOnly)
        text += body;
    return text;
}

QByteArray notFound(bool headOnly = false)
{
    return response("404 Not Found", "text/html; charset=utf-8",
                    "<html><head><title>Not found</title></head><body>Not found</body></html>",
                    headOnly);
}

QTcpServer *tlsServer(const QSslConfiguration &tls)
{
    auto *server = new QSslServer;
    server->setSslConfiguration(tls);
    return server;
}

/// Whether authorization carries Basic credentials equal to userAndPassword.
bool signedIn(const QByteArray &authorization, const QByteArray &userAndPassword)
{
    return authorization.startsWith("Basic ")
        && QByteArray::fromBase64(authorization.mid(6).trimmed()) == userAndPassword;
}

/// The server's refusal, with a page of its own that the browser shows
/// when the user gives up signing in.
QByteArray signInRequired(const QByteArray &status, const QByteArray &header, const QByteArray &realm,
                          bool headOnly)
{
    return response(status, "text/html; charset=utf-8",
                    "<html><head><title>Members only</title></head><body>Sign in first</body></html>", headOnly,
                    header % ": Basic realm=\"" % realm % "\"");
}

/// The key a page is stored under; encoding both the registered path and the
/// received target the same way lets "/q?a b" match "/q?a%20b".
QString pageKey(const QString &path)
{
    return QUrl(path).toString(QUrl::FullyEncoded);
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject *parent)
    : LoopbackHttpServer(new QTcpServer, QStringLiteral("http"), parent)
{
}

LoopbackHttpServer::LoopbackHttpServer(const QSslConfiguration &tls, QObject *parent)
    : LoopbackHttpServer(tlsServer(tls), QStringLiteral("https"), parent)
{
}

LoopbackHttpServer::LoopbackHttpServer(QTcpServer *server, const QString &scheme, QObject *parent)
    : QObject(parent), m_server(server), m_scheme(scheme)
{
    m_server->setParent(this);
    // A TLS connection becomes pending once its handshake is done.
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection())
            serve(socket);
    });
}

bool LoopbackHttpServer::listen()
{
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return false;
    // Tests listen before QApplication exists, because the engine's flags need
    // the port; without an event dispatcher no socket notifier is registered.
    // Resuming once the event loop runs registers it.
    QMetaObject::invokeMethod(m_server, &QTcpServer::resumeAccepting, Qt::QueuedConnection);
    return true;
}

quint16 LoopbackHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl LoopbackHttpServer::url(const QString &path) const
{
    return QUrl(m_scheme % QStringLiteral("://127.0.0.1:") % QString::number(port()) % path);
}

void LoopbackHttpServer::setPage(const QString &path, const QByteArray &body,
                                 const QByteArray &contentType)
{
    m_pages.insert(pageKey(path), Page{body, contentType});
}

QStringList LoopbackHttpServer::requestedUrls() const
{
    return m_requested;
}

void LoopbackHttpServer::serve(QTcpSocket *socket)
{
    struct Connection
    {
        QByteArray buffer;
        bool answered = false;
    };
    auto connection = std::make_shared<Connection>();

    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, connection] {
        // Keep draining after the reply: closing with unread data would reset
        // the connection and could destroy the reply before the client reads it.
        const QByteArray data = socket->readAll();
        if (connection->answered)
            return;
        connection->buffer += data;

        const qsizetype headEnd = connection->buffer.indexOf("\r\n\r\n");
        QByteArray reply;
        if (headEnd < 0) {
            if (connection->buffer.size() <= MaxHeadSize)
                return;
            reply = response("400 Bad Request", {}, {});
        } else {
            const RequestHead head = parseHead(connection->buffer.first(headEnd));
            if (!head.valid) {
                reply = response("400 Bad Request", {}, {});
            } else {
                // Wait for the whole body so it is not left unread at close.
                const qsizetype bodyReceived = connection->buffer.size() - headEnd - 4;
                if (bodyReceived < head.contentLength)
                    return;
                reply = answer(head);
            }
        }
        connection->answered = true;
        connection->buffer.clear();
        socket->write(reply);
        socket->disconnectFromHost();
    });
}

void LoopbackHttpServer::setSignIn(const QString &path, const QByteArray &realm, const QByteArray &userAndPassword)
{
    m_signIns.insert(pageKey(path), SignIn{realm, userAndPassword});
}

void LoopbackHttpServer::setProxySignIn(const QByteArray &realm, const QByteArray &userAndPassword)
{
    m_proxySignIn = SignIn{realm, userAndPassword};
}

QByteArray LoopbackHttpServer::answer(const RequestHead &head)
{
    const QByteArray &method = head.method;
    const QByteArray &target = head.target;
    const QString text = QString::fromLatin1(target);
    if (method == "CONNECT") {
        record(QStringLiteral("CONNECT ") % text);
        return response("403 Forbidden", {}, {});
    }

    const bool headOnly = method == "HEAD";
    const bool originForm = target.startsWith('/');
    const QUrl requested = originForm ? url(text) : QUrl(text);
    // Browsers fetch the icon on their own; keeping it out of the record
    // leaves only the requests a test caused.
    if (requested.path() == QLatin1String("/favicon.ico"))
        return notFound(headOnly);

    if (!originForm) {
        record(text);
        if (requested.host().isEmpty())
            return notFound(headOnly);
        if (!m_proxySignIn.realm.isEmpty() && !signedIn(head.proxyAuthorization, m_proxySignIn.userAndPassword))
            return signInRequired("407 Proxy Authentication Required", "Proxy-Authenticate", m_proxySignIn.realm,
                                  headOnly);
        const QString path = requested.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
        const QString page = QStringLiteral("<html><head><title>Proxy: ")
                % requested.host().toHtmlEscaped() % QStringLiteral("</title></head><body>")
                % path.toHtmlEscaped() % QStringLiteral("</body></html>");
        return response("200 OK", "text/html; charset=utf-8", page.toUtf8(), headOnly);
    }

    record(requested.toString());
    const auto signIn = m_signIns.constFind(pageKey(text));
    if (signIn != m_signIns.constEnd() && !signedIn(head.authorization, signIn->userAndPassword))
        return signInRequired("401 Unauthorized", "WWW-Authenticate", signIn->realm, headOnly);
    const auto page = m_pages.constFind(pageKey(text));
    if (page == m_pages.constEnd())
        return notFound(headOnly);
    return response("200 OK", page->contentType, page->body, headOnly);
}

void LoopbackHttpServer::record(const QString &url)
{
    m_requested.append(url);
    emit requested(url);
}

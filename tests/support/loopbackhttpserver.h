#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QSslConfiguration;
struct RequestHead;
class QTcpServer;
class QTcpSocket;

/// A tiny HTTP/1.1 server on 127.0.0.1 for tests.
///
/// Serves pages registered by path, and doubles as the recording proxy the
/// engine is pointed at: an absolute-form request ("GET http://host/x") is
/// answered with a small page naming the host, and a CONNECT is refused.
/// Every request target is recorded, so a test can assert where the browser
/// tried to go without any traffic leaving the machine. Each reply closes its
/// connection. Given a certificate and key, it serves https instead.
class LoopbackHttpServer : public QObject
{
    Q_OBJECT
public:
    /// Creates a server that is not listening yet.
    explicit LoopbackHttpServer(QObject *parent = nullptr);
    /// Creates an https server with tls's certificate and key, not listening yet.
    explicit LoopbackHttpServer(const QSslConfiguration &tls, QObject *parent = nullptr);

    /// Starts listening on an ephemeral port of 127.0.0.1; false if that fails.
    bool listen();
    /// The port listened on, or 0 before listen().
    quint16 port() const;
    /// http://127.0.0.1:PORT (https: with TLS) followed by path ("/a.html", "/search?q=x").
    QUrl url(const QString &path) const;

    /// Serves body with contentType for requests of path (query included).
    void setPage(const QString &path, const QByteArray &body,
                 const QByteArray &contentType = "text/html; charset=utf-8");

    /// Answers requests of path with 401 and a Basic challenge for realm,
    /// and a page titled "Members only", until one signs in with
    /// userAndPassword ("user:password").
    void setSignIn(const QString &path, const QByteArray &realm, const QByteArray &userAndPassword);
    /// As the proxy, answers with 407 and a Basic challenge for realm until
    /// a request signs in with userAndPassword; an empty realm lets all through.
    void setProxySignIn(const QByteArray &realm, const QByteArray &userAndPassword);

    /// Every request target so far, oldest first: origin-form targets as
    /// url(path).toString(), proxy targets verbatim, tunnels as "CONNECT host:port".
    QStringList requestedUrls() const;

signals:
    /// A request for url arrived (same text as in requestedUrls()).
    void requested(const QString &url);

private:
    struct Page
    {
        QByteArray body;
        QByteArray contentType;
    };

    LoopbackHttpServer(QTcpServer *server, const QString &scheme, QObject *parent);
    struct SignIn
    {
        QByteArray realm;
        QByteArray userAndPassword;
    };

    void serve(QTcpSocket *socket);
    QByteArray answer(const RequestHead &head);
    void record(const QString &url);

    QTcpServer *m_server;
    QString m_scheme;
    QHash<QString, Page> m_pages;
    QHash<QString, SignIn> m_signIns;
    SignIn m_proxySignIn;
    QStringList m_requested;
};

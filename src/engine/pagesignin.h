#pragma once

#include <QObject>

class Dialogs;
class QAuthenticator;
class QUrl;
class QWebEnginePage;

/// A site's or a proxy's request to sign in (HTTP Basic or Digest): the
/// sign-in dialog names the host and the realm and asks for a user name and
/// password. OK sends them; Cancel shows the server's own answer, its 401
/// or 407 page. The engine keeps what was sent in memory for this run only.
class PageSignIn : public QObject
{
    Q_OBJECT
public:
    /// Answers page's sign-in requests through dialogs; without dialogs each
    /// request is cancelled.
    PageSignIn(QWebEnginePage *page, Dialogs *dialogs, QObject *parent);

private:
    void ask(const QUrl &url, QAuthenticator *authenticator, const QString &proxyHost);

    Dialogs *m_dialogs;
};

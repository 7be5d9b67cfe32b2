#include "engine/pagesignin.h"

#include "ports/dialogs.h"

#include <QAuthenticator>
#include <QUrl>
#include <QWebEnginePage>

PageSignIn::PageSignIn(QWebEnginePage *page, Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
{
    connect(page, &QWebEnginePage::authenticationRequired, this,
            [this](const QUrl &url, QAuthenticator *authenticator) { ask(url, authenticator, QString()); });
    connect(page, &QWebEnginePage::proxyAuthenticationRequired, this, &PageSignIn::ask);
}

void PageSignIn::ask(const QUrl &url, QAuthenticator *authenticator, const QString &proxyHost)
{
    const bool proxy = !proxyHost.isEmpty();
    SignInRequest request{proxy ? proxyHost : url.host(), authenticator->realm(), proxy,
                          !proxy && url.scheme() == QLatin1String("http")};
    const std::optional<Credentials> answer = m_dialogs ? m_dialogs->signIn(request) : std::nullopt;
    if (!answer) {
        // Only a null authenticator cancels: the engine takes one merely left
        // untouched for an empty name and password, and tries again and again.
        *authenticator = QAuthenticator();
        return;
    }
    authenticator->setUser(answer->user);
    authenticator->setPassword(answer->password);
}

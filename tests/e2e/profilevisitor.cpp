// One session of the program's web profile, for the engine tests that need
// a restart or a second process.
//
//   profilevisitor [--stay] [--sign-in USER:PASSWORD] URL SCRIPT
//       Opens the profile on the user's folders (XDG_DATA_HOME,
//       XDG_CACHE_HOME) as the program does, loads URL, runs SCRIPT on it and
//       prints one JSON line: {"claim": <ProfileLock::Outcome>, "result":
//       <SCRIPT's value>}. With --stay it then keeps the profile open until
//       its input closes. With --sign-in it answers the site's sign-in once
//       with USER and PASSWORD.
//       Everything but loopback goes to a loopback proxy of its own.

#include "enginetest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QSet>
#include <QSocketNotifier>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEngineProfile>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    LoopbackHttpServer proxy;
    prepareOfflineEngine(proxy, argc, argv);
    QApplication app(argc, argv);
    // The program's name, whose folders the profile's own lie below.
    QApplication::setApplicationName(QStringLiteral("Brawlscope"));
    QStringList arguments = QApplication::arguments().mid(1);
    const bool stay = arguments.removeAll(QStringLiteral("--stay")) > 0;
    ScriptedDialogs dialogs;
    const qsizetype signIn = arguments.indexOf(QStringLiteral("--sign-in"));
    if (signIn >= 0 && signIn + 1 < arguments.size()) {
        const QString credentials = arguments.takeAt(signIn + 1);
        arguments.removeAt(signIn);
        dialogs.signInAnswers.enqueue(
            Credentials{credentials.section(u':', 0, 0), credentials.section(u':', 1)});
    }
    if (arguments.size() != 2) {
        std::fputs("usage: profilevisitor [--stay] [--sign-in USER:PASSWORD] URL SCRIPT\n", stderr);
        return 2;
    }

    WebProfile profile(WebProfile::userFolders());
    // The cookies that reach the profile's store during the session.
    QSet<QString> stored;
    QObject::connect(profile.profile()->cookieStore(), &QWebEngineCookieStore::cookieAdded, &app,
                     [&stored](const QNetworkCookie &cookie) { stored.insert(QString::fromUtf8(cookie.name())); });
    {
        EngineWebView view(&profile, signIn >= 0 ? &dialogs : nullptr);
        view.resize(400, 300);
        view.show();
        if (!loadBy(&view, [&view, &arguments] { view.navigate(arguments.at(0)); })) {
            std::fputs("profilevisitor: the page did not load\n", stderr);
            return 1;
        }
        const auto cookieNames = [&view] {
            QSet<QString> names;
            for (const QString &pair : evaluateOn(&view, QStringLiteral("document.cookie")).toString().split(u';'))
                names.insert(pair.section(u'=', 0, 0).trimmed());
            return names;
        };
        const QSet<QString> before = cookieNames();
        const QVariant result = evaluateOn(&view, arguments.at(1));
        // A cookie a script sets reaches the store on its own way, after the
        // script has ended: the session closes the profile, which writes the
        // store, only once the store holds every cookie the script set.
        const QSet<QString> set = cookieNames() - before;
        if (!QTest::qWaitFor([&set, &stored] { return stored.contains(set); }, 10000))
            std::fputs("profilevisitor: a cookie the page set never reached the profile's store\n", stderr);
        const QJsonObject line{{QStringLiteral("claim"), int(profile.claim())},
                               {QStringLiteral("result"), QJsonValue::fromVariant(result)}};
        std::fputs(QJsonDocument(line).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
        std::fflush(stdout);
        if (stay) {
            QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
            QObject::connect(&input, &QSocketNotifier::activated, &app, [&input] {
                char buffer[64];
                if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                    input.setEnabled(false);
                    QCoreApplication::quit();
                }
            });
            QApplication::exec();
        }
    }
    return 0;
}

#pragma once

#include "engine/engineenvironment.h"
#include "loopbackhttpserver.h"
#include "offlineengine.h"

#include "engine/enginewebview.h"
#include "engine/makersite.h"
#include "engine/webprofile.h"
#include "settings/settingskeys.h"
#include "windowfixture.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <optional>

/// A small HTML page called title holding body; bodyStyle styles its body.
inline QByteArray htmlPage(const char *title, const QByteArray &body = {}, const char *bodyStyle = "")
{
    return QByteArray("<!DOCTYPE html><html><head><title>") + title + "</title></head><body style=\"" + bodyStyle
        + "\">" + body + "</body></html>";
}

/// The value of script on view's page, or an invalid QVariant when it gives
/// none within 10 s.
inline QVariant evaluateOn(EngineWebView *view, const QString &script)
{
    // The callback may outlive this call, so it only touches shared state.
    auto result = std::make_shared<std::optional<QVariant>>();
    view->engineView()->page()->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 10000))
        return {};
    return **result;
}

/// Runs trigger and waits until view has finished loading; true when the
/// load succeeded.
inline bool loadBy(EngineWebView *view, const std::function<void()> &trigger)
{
    QSignalSpy finished(view->engineView(), &QWebEngineView::loadFinished);
    trigger();
    return finished.wait(20000) && finished.constLast().constFirst().toBool();
}

/// Shows fixture's window on view with home as the stored home page; true
/// once that page, opened at the first activation, has loaded.
inline bool showOnHome(WindowFixture &fixture, EngineWebView *view, const QString &home)
{
    fixture.store.saveSetting(SettingsKeys::Home, SettingsKeys::Address, home);
    return loadBy(view, [&fixture, view] { fixture.show(view); });
}

/// The shell services behind the bundled favourites page of the engine
/// tests: a folder of the tests' own.
inline FakeShell &engineTestShell()
{
    static FakeShell shell;
    return shell;
}

namespace EngineTest {

/// The engine tests' profile, once made; closed before the application ends.
inline std::unique_ptr<WebProfile> &profile()
{
    static std::unique_ptr<WebProfile> profile;
    return profile;
}

} // namespace EngineTest

/// The profile the engine tests' views show their pages in: persistent, as
/// the program's own, with the bundled pages, in a folder of the test's own
/// (not the user's folders, which the program's own profile opens).
inline WebProfile *engineTestProfile()
{
    std::unique_ptr<WebProfile> &profile = EngineTest::profile();
    if (!profile) {
        static QTemporaryDir folder;
        profile = std::make_unique<WebProfile>(
            WebProfile::Folders{folder.filePath(QStringLiteral("storage")), folder.filePath(QStringLiteral("cache"))});
        MakerSite::install(profile.get(), &engineTestShell());
    }
    return profile.get();
}

/// Sets the engine up as the program does, before the application object
/// exists, with every outside request going to proxy, which starts
/// listening here.
inline void prepareOfflineEngine(LoopbackHttpServer &proxy, int &argc, char *argv[])
{
    if (!proxy.listen())
        qFatal("cannot listen on loopback");
    OfflineEngine::prepare(proxy.port());
    EngineEnvironment::prepare(argc, argv);
}

/// Runs the engine test class Test, constructed with the loopback proxy that
/// every outside request goes to: the proxy answers with a page of its own,
/// so nothing leaves the machine and every outside address can be asserted.
/// The engine's data and cache folders are the test's own.
template <typename Test>
int runEngineTest(int argc, char *argv[])
{
    QTemporaryDir home;
    for (const char *variable : {"XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        if (!qEnvironmentVariableIsSet(variable))
            qputenv(variable, QFile::encodeName(home.filePath(QLatin1String(variable))));
    }
    LoopbackHttpServer proxy;
    prepareOfflineEngine(proxy, argc, argv);
    QApplication app(argc, argv);
    int result = 0;
    {
        Test test(&proxy);
        result = QTest::qExec(&test, argc, argv);
    }
    EngineTest::profile().reset();
    return result;
}

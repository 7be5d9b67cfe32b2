#pragma once

#include "browser/engine/engineenvironment.h"
#include "loopbackhttpserver.h"
#include "offlineengine.h"

#include "browser/engine/enginewebview.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <functional>

/// Runs trigger and waits until view has finished loading; true when the
/// load succeeded.
inline bool loadBy(EngineWebView *view, const std::function<void()> &trigger)
{
    QSignalSpy finished(view->engineView(), &QWebEngineView::loadFinished);
    trigger();
    return finished.wait(20000) && finished.constLast().constFirst().toBool();
}

/// Runs the engine test class Test, constructed with the loopback proxy that
/// every outside request goes to: the proxy answers with a page of its own,
/// so nothing leaves the machine and every outside address can be asserted.
template <typename Test>
int runEngineTest(int argc, char *argv[])
{
    LoopbackHttpServer proxy;
    if (!proxy.listen())
        qFatal("cannot listen on loopback");
    OfflineEngine::prepare(proxy.port());
    EngineEnvironment::prepare();
    QApplication app(argc, argv);
    Test test(&proxy);
    return QTest::qExec(&test, argc, argv);
}

#include "browser/engine/engineenvironment.h"

#include "browser/engine/makersite.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

namespace EngineEnvironment {

bool useSoftwareScene(bool hasRenderNode, const QByteArray &quickBackend)
{
    return !hasRenderNode && quickBackend.isEmpty();
}

QByteArray chromiumFlags(const QByteArray &flags, bool runAsRoot)
{
    constexpr char noSandbox[] = "--no-sandbox";
    if (!runAsRoot || flags.split(' ').contains(noSandbox))
        return flags;
    return flags.isEmpty() ? QByteArray(noSandbox) : flags + ' ' + noSandbox;
}

void turnOffSandboxAsRoot()
{
    if (geteuid() != 0)
        return;
    constexpr char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(flagsVariable, chromiumFlags(qgetenv(flagsVariable), true));
    std::fputs("Brawlscope: running as root, so the web engine's sandbox is turned off.\n", stderr);
}

void prepare()
{
    // The engine shares its GL contexts with the widgets it is shown in.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    MakerSite::registerScheme();
    // The engine lists its set-up on stderr at every start; QT_LOGGING_RULES
    // still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    const bool hasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (useSoftwareScene(hasRenderNode, qgetenv("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    turnOffSandboxAsRoot();
}

} // namespace EngineEnvironment

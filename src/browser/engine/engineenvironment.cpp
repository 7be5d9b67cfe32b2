#include "browser/engine/engineenvironment.h"

#include "browser/engine/makersite.h"

#include <QCoreApplication>
#include <QDir>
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

void prepare()
{
    // The engine shares its GL contexts with the widgets it is shown in.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    MakerSite::registerScheme();

    const bool hasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (useSoftwareScene(hasRenderNode, qgetenv("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    if (geteuid() != 0)
        return;
    constexpr char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    qputenv(flagsVariable, chromiumFlags(qgetenv(flagsVariable), true));
    std::fputs("Brawlscope: running as root, so the web engine's sandbox is turned off.\n", stderr);
}

} // namespace EngineEnvironment

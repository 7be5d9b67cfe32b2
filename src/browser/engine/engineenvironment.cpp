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

bool turnsSandboxOff(const QByteArray &flags)
{
    // The engine takes a switch with one dash or two, and ignores a value.
    for (const QByteArray &word : flags.split(' ')) {
        if (!word.startsWith('-'))
            continue;
        const QByteArray name = word.mid(word.startsWith("--") ? 2 : 1).split('=').constFirst();
        if (name == "no-sandbox")
            return true;
    }
    return false;
}

void turnOffSandboxAsRoot()
{
    constexpr char flagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    if (geteuid() != 0) {
        // Only root needs the sandbox off: anyone else who turns it off is told.
        if (turnsSandboxOff(qgetenv(flagsVariable)))
            std::fputs("Brawlscope: QTWEBENGINE_CHROMIUM_FLAGS turns the web engine's sandbox off.\n", stderr);
        return;
    }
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

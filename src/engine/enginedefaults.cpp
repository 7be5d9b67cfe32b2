#include "engine/enginedefaults.h"

#include "engine/engineenvironment.h"

#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QtGlobal>

namespace EngineDefaults {

bool enabled(const QByteArray &offValue)
{
    return offValue.isEmpty() || offValue == "0";
}

bool enabled()
{
    return enabled(qgetenv(OffVariable));
}

bool useSoftwareScene(bool hasRenderNode, const QByteArray &quickBackend)
{
    return !hasRenderNode && quickBackend.isEmpty();
}

QByteArray withEngineFlags(const QByteArray &flags)
{
    // Allocation still triggers every other collection. A --js-flags of the
    // user's own comes later and wins.
    return EngineEnvironment::joinedFlags("--js-flags=--no-memory-reducer", flags);
}

QByteArray withoutIdleZygote(const QByteArray &flags)
{
    if (!EngineEnvironment::turnsSandboxOff(flags) || EngineEnvironment::hasSwitch(flags, "no-unsandboxed-zygote"))
        return flags;
    return EngineEnvironment::joinedFlags(flags, "--no-unsandboxed-zygote");
}

bool applyBeforeApplication()
{
    // QT_LOGGING_RULES still brings the listing back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    const bool hasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (!useSoftwareScene(hasRenderNode, qgetenv("QT_QUICK_BACKEND")))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Without an integration the X platform never loads the GL driver. A
    // choice of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}

} // namespace EngineDefaults

#include "engine/engineenvironment.h"

#include "engine/enginelog.h"
#include "engine/makersite.h"
#include "enginepure/enginedefaults.h"
#include "enginepure/engineflags.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QtGlobal>

#include <unistd.h>

namespace EngineEnvironment {

namespace {

bool runsAsRoot()
{
    return geteuid() == 0;
}

/// Says on stderr how the sandbox stands when it is off: as root it must be;
/// anyone else who turns it off is told.
void saySandbox()
{
    if (runsAsRoot())
        qCInfo(lcEngine, "running as root, so the web engine's sandbox is turned off.");
    else if (turnsSandboxOff(qgetenv(FlagsVariable)))
        qCWarning(lcEngine, "the web engine's flags turn its sandbox off.");
}

/// Applies the defaults that must be set before the QApplication exists: the
/// logging rules, with those of QT_LOGGING_RULES, and, without a GPU, the
/// software scene. Returns whether pages are drawn in software.
bool applyDefaultsBeforeApplication()
{
    QLoggingCategory::setFilterRules(EngineDefaults::loggingRules(qgetenv("QT_LOGGING_RULES")));

    const bool hasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (!EngineDefaults::useSoftwareScene(hasRenderNode, qgetenv("QT_QUICK_BACKEND")))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Without an integration the X platform never loads the GL driver. A
    // choice of the user's own is kept.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    return true;
}

} // namespace

void turnOffSandboxAsRoot()
{
    // Only root needs the sandbox off; anyone else's flags stay as they are,
    // an unset variable unset.
    if (runsAsRoot())
        qputenv(FlagsVariable, chromiumFlags(qgetenv(FlagsVariable), true));
    saySandbox();
}

void prepare(int &argc, char *argv[])
{
    MakerSite::registerScheme();
    const bool defaults = EngineDefaults::enabled();
    const bool software = defaults && applyDefaultsBeforeApplication();
    // Drawn with OpenGL, the engine shares its GL contexts with the widgets
    // it is shown in.
    if (!software)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // The engine reads its flags from the command line only when the variable
    // is unset, so those on the command line join the variable's.
    const QByteArray commandLine = takeEngineArguments(argc, argv);
    qputenv(FlagsVariable, gatheredFlags(qgetenv(FlagsVariable), commandLine, defaults, runsAsRoot()));
    saySandbox();
}

} // namespace EngineEnvironment

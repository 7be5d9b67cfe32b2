#include "engine/engineenvironment.h"

#include "engine/makersite.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <unistd.h>

namespace EngineEnvironment {

namespace {

constexpr char FlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

/// words as one line of engine flags: a word with blanks is quoted, as the
/// engine reads QTWEBENGINE_CHROMIUM_FLAGS.
QByteArray flagLine(const QByteArrayList &words)
{
    QByteArrayList quoted;
    for (const QByteArray &word : words) {
        const bool blank = std::any_of(word.begin(), word.end(), [](char c) { return std::isspace(uchar(c)); });
        quoted.append(blank ? '"' + word + '"' : word);
    }
    return quoted.join(' ');
}

QtMessageHandler previousHandler = nullptr;

/// Drops the warning the X platform gives when pages are drawn without
/// OpenGL: the engine asks for a GL context at start whether it needs one or not.
void withoutGlContextWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg
        && message == QLatin1String("QXcbIntegration: Cannot create platform OpenGL context, neither GLX nor EGL are enabled"))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QByteArray joined(const QByteArray &first, const QByteArray &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + ' ' + second;
}

/// Whether flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, hold the switch
/// name (without dashes).
bool hasSwitch(const QByteArray &flags, const QByteArray &name)
{
    // The engine takes a switch with one dash or two, and ignores a value.
    for (const QByteArray &word : flags.split(' ')) {
        if (word.startsWith('-') && word.mid(word.startsWith("--") ? 2 : 1).split('=').constFirst() == name)
            return true;
    }
    return false;
}

} // namespace

bool useSoftwareScene(bool hasRenderNode, const QByteArray &quickBackend)
{
    return !hasRenderNode && quickBackend.isEmpty();
}

QByteArray withEngineDefaults(const QByteArray &flags)
{
    // V8's memory reducer collects garbage for many seconds after a page has
    // loaded and gone idle. Each of those collections walks the whole DOM, so a
    // long page costs about 2 % of a core for a quarter of a minute, to give
    // back a few MiB. Allocation still triggers every other collection. A
    // --js-flags of the user's own comes later and wins.
    return joined("--js-flags=--no-memory-reducer", flags);
}

QByteArray takeEngineArguments(int &argc, char *argv[])
{
    // The engine takes everything after this switch, whatever its case.
    int first = 1;
    while (first < argc && qstricmp(argv[first], "--webEngineArgs") != 0)
        ++first;
    if (first >= argc)
        return {};
    const QByteArrayList words(argv + first + 1, argv + argc);
    argv[first] = nullptr;
    argc = first;
    return flagLine(words);
}

QByteArray chromiumFlags(const QByteArray &flags, bool runAsRoot)
{
    if (!runAsRoot || turnsSandboxOff(flags))
        return flags;
    return joined(flags, "--no-sandbox");
}

bool turnsSandboxOff(const QByteArray &flags)
{
    return hasSwitch(flags, "no-sandbox");
}

QByteArray withoutIdleZygote(const QByteArray &flags)
{
    // The engine forks from that second zygote only the helpers that set up
    // their own sandbox after the fork; with the sandbox off it starts them
    // directly, and the zygote would hold about 9 MiB for nothing.
    if (!turnsSandboxOff(flags) || hasSwitch(flags, "no-unsandboxed-zygote"))
        return flags;
    return joined(flags, "--no-unsandboxed-zygote");
}

void turnOffSandboxAsRoot()
{
    if (geteuid() != 0) {
        // Only root needs the sandbox off: anyone else who turns it off is told.
        if (turnsSandboxOff(qgetenv(FlagsVariable)))
            std::fputs("Brawlscope: the web engine's flags turn its sandbox off.\n", stderr);
        return;
    }
    qputenv(FlagsVariable, chromiumFlags(qgetenv(FlagsVariable), true));
    std::fputs("Brawlscope: running as root, so the web engine's sandbox is turned off.\n", stderr);
}

void prepare(int &argc, char *argv[])
{
    MakerSite::registerScheme();
    // The engine lists its set-up on stderr at every start; QT_LOGGING_RULES
    // still brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    const bool hasRenderNode =
        !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty();
    if (useSoftwareScene(hasRenderNode, qgetenv("QT_QUICK_BACKEND"))) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Nothing is drawn with OpenGL then: without an integration the X
        // platform never loads the GL driver, whose CPU emulation alone is
        // about 20 MiB of the process and its start-up.
        if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) {
            qputenv("QT_XCB_GL_INTEGRATION", "none");
            previousHandler = qInstallMessageHandler(withoutGlContextWarning);
        }
    } else {
        // The engine shares its GL contexts with the widgets it is shown in.
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
    // The engine reads its flags from the command line only when the variable
    // is unset, so those on the command line join the variable's.
    const QByteArray commandLine = takeEngineArguments(argc, argv);
    qputenv(FlagsVariable, joined(withEngineDefaults(qgetenv(FlagsVariable)), commandLine));
    turnOffSandboxAsRoot();
    qputenv(FlagsVariable, withoutIdleZygote(qgetenv(FlagsVariable)));
}

} // namespace EngineEnvironment

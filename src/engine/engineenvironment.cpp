#include "engine/engineenvironment.h"

#include "engine/enginedefaults.h"
#include "engine/enginelog.h"
#include "engine/makersite.h"

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cctype>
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

} // namespace

QByteArray joinedFlags(const QByteArray &first, const QByteArray &second)
{
    if (first.isEmpty() || second.isEmpty())
        return first + second;
    return first + ' ' + second;
}

bool hasSwitch(const QByteArray &flags, const QByteArray &name)
{
    // The engine takes a switch with one dash or two, and ignores a value.
    for (const QByteArray &word : flags.split(' ')) {
        if (word.startsWith('-') && word.mid(word.startsWith("--") ? 2 : 1).split('=').constFirst() == name)
            return true;
    }
    return false;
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
    return joinedFlags(flags, "--no-sandbox");
}

bool turnsSandboxOff(const QByteArray &flags)
{
    return hasSwitch(flags, "no-sandbox");
}

void turnOffSandboxAsRoot()
{
    if (geteuid() != 0) {
        // Only root needs the sandbox off: anyone else who turns it off is told.
        if (turnsSandboxOff(qgetenv(FlagsVariable)))
            qCWarning(lcEngine, "the web engine's flags turn its sandbox off.");
        return;
    }
    qputenv(FlagsVariable, chromiumFlags(qgetenv(FlagsVariable), true));
    qCInfo(lcEngine, "running as root, so the web engine's sandbox is turned off.");
}

void prepare(int &argc, char *argv[])
{
    MakerSite::registerScheme();
    const bool defaults = EngineDefaults::enabled();
    const bool software = defaults && EngineDefaults::applyBeforeApplication();
    // Drawn with OpenGL, the engine shares its GL contexts with the widgets
    // it is shown in.
    if (!software)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);

    // The engine reads its flags from the command line only when the variable
    // is unset, so those on the command line join the variable's.
    QByteArray flags = qgetenv(FlagsVariable);
    if (defaults)
        flags = EngineDefaults::withEngineFlags(flags);
    qputenv(FlagsVariable, joinedFlags(flags, takeEngineArguments(argc, argv)));
    turnOffSandboxAsRoot();
    if (defaults)
        qputenv(FlagsVariable, EngineDefaults::withoutIdleZygote(qgetenv(FlagsVariable)));
}

} // namespace EngineEnvironment

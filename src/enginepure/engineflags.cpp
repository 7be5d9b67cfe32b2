#include "enginepure/engineflags.h"

#include "enginepure/enginedefaults.h"

#include <QByteArrayList>
#include <QtGlobal>

#include <algorithm>
#include <cctype>

namespace EngineEnvironment {

namespace {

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

QByteArray gatheredFlags(const QByteArray &variable, const QByteArray &commandLine, bool defaults, bool runAsRoot)
{
    const QByteArray flags =
        chromiumFlags(joinedFlags(defaults ? EngineDefaults::withEngineFlags(variable) : variable, commandLine), runAsRoot);
    return defaults ? EngineDefaults::withoutIdleZygote(flags) : flags;
}

} // namespace EngineEnvironment

#include "enginepure/enginedefaults.h"

#include "enginepure/engineflags.h"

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

QString loggingRules(const QByteArray &environmentRules)
{
    // Rules set through QLoggingCategory replace those set before in the
    // same way, and Qt reads QT_LOGGING_RULES only once, when logging is
    // first used: a caller that set the variable later (as the engine tests
    // do) would lose its rules. So the variable's rules join ours, after
    // them, and win: they can bring the listing back.
    QString rules = QStringLiteral("qt.webenginecontext.info=false");
    if (!environmentRules.isEmpty())
        rules += u'\n' + QString::fromLocal8Bit(environmentRules).replace(u';', u'\n');
    return rules;
}

} // namespace EngineDefaults

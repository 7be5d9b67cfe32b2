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

} // namespace EngineDefaults

#pragma once

/// Settings the web engine reads once, when it starts; call before the
/// QApplication is created. The flags themselves are worked out in
/// enginepure/engineflags.h.
namespace EngineEnvironment {

/// As root the engine refuses to start with its sandbox on, so then (and only
/// then) it is turned off in QTWEBENGINE_CHROMIUM_FLAGS, keeping whatever that
/// already holds, and the program says so on stderr. For any other user it
/// stays on unless those flags turn it off, which is then said on stderr too.
void turnOffSandboxAsRoot();

/// Registers the program's own URL scheme, applies the program's defaults
/// (EngineDefaults, unless turned off), and puts the engine's flags in
/// QTWEBENGINE_CHROMIUM_FLAGS (gatheredFlags()), taking those after
/// "--webEngineArgs" out of argc and argv; says on stderr how the sandbox
/// stands, as turnOffSandboxAsRoot() does.
void prepare(int &argc, char *argv[]);

} // namespace EngineEnvironment

#pragma once

/// Settings the web engine reads once, when it starts; call before the
/// QApplication is created.
#include <QByteArray>

namespace EngineEnvironment {

/// Whether the window should draw the engine's pages in software: so when
/// there is no GPU (no DRM render node) and the user chose no Qt Quick
/// backend. Composing the window through OpenGL emulated on the CPU costs a
/// whole-window redraw for every small repaint, such as the clock's.
bool useSoftwareScene(bool hasRenderNode, const QByteArray &quickBackend);

/// flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, after the program's own
/// engine settings, so that the user's flags override them.
QByteArray withEngineDefaults(const QByteArray &flags);

/// Removes the engine's flags from the command line: "--webEngineArgs",
/// in any case, and every argument after it. Returns them as one line of
/// flags, words with blanks quoted; empty when there are none.
QByteArray takeEngineArguments(int &argc, char *argv[]);

/// flags with the sandbox turned off when runAsRoot, else flags unchanged;
/// whatever flags already holds is kept.
QByteArray chromiumFlags(const QByteArray &flags, bool runAsRoot);

/// Whether flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, turn the
/// engine's sandbox off.
bool turnsSandboxOff(const QByteArray &flags);

/// flags, and when they turn the sandbox off, the switch that keeps the
/// engine from starting its unsandboxed zygote, which then serves nothing.
QByteArray withoutIdleZygote(const QByteArray &flags);

/// As root the engine refuses to start with its sandbox on, so then (and only
/// then) it is turned off in QTWEBENGINE_CHROMIUM_FLAGS, keeping whatever that
/// already holds, and the program says so on stderr. For any other user it
/// stays on unless those flags turn it off, which is then said on stderr too.
void turnOffSandboxAsRoot();

/// Registers the program's own URL scheme, chooses how pages are drawn (in
/// software and without OpenGL when there is no GPU), and gathers the
/// engine's flags in QTWEBENGINE_CHROMIUM_FLAGS: the program's own settings,
/// then the variable's, then those after "--webEngineArgs" on the command
/// line, which are taken out of argc and argv. Then calls
/// turnOffSandboxAsRoot(), which so sees every flag, and withoutIdleZygote().
void prepare(int &argc, char *argv[]);

} // namespace EngineEnvironment

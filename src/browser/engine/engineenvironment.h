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

/// flags with the sandbox turned off when runAsRoot, else flags unchanged;
/// whatever flags already holds is kept.
QByteArray chromiumFlags(const QByteArray &flags, bool runAsRoot);

/// Whether flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, turn the
/// engine's sandbox off.
bool turnsSandboxOff(const QByteArray &flags);

/// As root the engine refuses to start with its sandbox on, so then (and only
/// then) it is turned off in QTWEBENGINE_CHROMIUM_FLAGS, keeping whatever that
/// already holds, and the program says so on stderr. For any other user it
/// stays on unless those flags turn it off, which is then said on stderr too.
void turnOffSandboxAsRoot();

/// Registers the program's own URL scheme, chooses how pages are drawn and
/// calls turnOffSandboxAsRoot().
void prepare();

} // namespace EngineEnvironment

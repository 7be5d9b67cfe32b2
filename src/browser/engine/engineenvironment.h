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

/// Registers the program's own URL scheme and adds the engine flags the program needs to whatever
/// QTWEBENGINE_CHROMIUM_FLAGS already holds. As root the engine refuses to
/// start with its sandbox on, so then (and only then) it is turned off, and
/// the program says so on stderr.
void prepare();

} // namespace EngineEnvironment

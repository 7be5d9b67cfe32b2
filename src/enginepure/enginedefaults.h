#pragma once

#include <QByteArray>
#include <QString>

/// The program's own process-wide defaults, gathered here so that each is
/// seen, explained and switched off in one place. Each is there for a cost
/// the benchmark measured (bench/README.md has the method and the figures):
///
/// | default | why | measured effect |
/// |---|---|---|
/// | pages drawn in software and no OpenGL integration, when there is no GPU (no /dev/dri/renderD*) and no QT_QUICK_BACKEND is chosen | composing the window through OpenGL emulated on the CPU redraws the whole window for every small repaint, and loads libLLVM and the Mesa driver for a context nothing draws with | program process 113 → 83 MiB PSS, pages once −60 MiB on the 1 MB table |
/// | `--js-flags=--no-memory-reducer` | V8's memory reducer collects garbage for about 15 s after a page goes quiet, each collection walking the whole page | page renderer idle 2.3 % → 0.1–0.3 % of a core on the 1 MB table; 3–5 MiB kept |
/// | `--no-unsandboxed-zygote`, whenever the flags turn the sandbox off | that zygote serves only helpers that sandbox themselves after forking; without a sandbox the engine starts them directly | −8.6 MiB PSS |
/// | the engine's start-up listing (`qt.webenginecontext.info`) off | 25 lines on stderr at every start | quiet stderr |
/// | the caret stops blinking after 10 s without input (CaretBlinkTimeout) | a blinking caret repaints its box twice a second for ever | part of the idle main thread's 0.33 → 0.2 % |
///
/// Without a GPU the engine still says on stderr, at every start, that it
/// cannot create an OpenGL context and found no suitable graphics backend:
/// that is the first default at work, not a fault (README.md says so).
///
/// Setting BRAWLSCOPE_QT_DEFAULTS=1 turns every one of them off and leaves
/// Qt's and the engine's own, so that anyone can compare. Those that Qt Quick
/// and the engine take are applied by EngineEnvironment::prepare(), the caret's
/// by the program's composition root.
namespace EngineDefaults {

/// The environment variable that turns the defaults off.
inline constexpr char OffVariable[] = "BRAWLSCOPE_QT_DEFAULTS";

/// Whether the defaults apply, from the value of OffVariable: they do unless
/// it is set to anything but "" or "0".
bool enabled(const QByteArray &offValue);
/// Whether the defaults apply in this process.
bool enabled();

/// Whether pages are drawn in software: so when there is no GPU and the user
/// chose no Qt Quick backend.
bool useSoftwareScene(bool hasRenderNode, const QByteArray &quickBackend);

/// flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, after the program's own
/// engine flags, so that the user's flags override them.
QByteArray withEngineFlags(const QByteArray &flags);

/// flags, and when they turn the sandbox off, the switch that keeps the
/// engine from starting its unsandboxed zygote, which then serves nothing.
QByteArray withoutIdleZygote(const QByteArray &flags);

/// The logging rules of the defaults: the quiet start-up listing, then
/// environmentRules (as QT_LOGGING_RULES holds them), which win.
QString loggingRules(const QByteArray &environmentRules);

} // namespace EngineDefaults

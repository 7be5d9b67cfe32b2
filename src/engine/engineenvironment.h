#pragma once

/// Settings the web engine reads once, when it starts; call before the
/// QApplication is created.
#include <QByteArray>

namespace EngineEnvironment {

/// Two lines of flags as one, in that order.
QByteArray joinedFlags(const QByteArray &first, const QByteArray &second);

/// Whether flags, as QTWEBENGINE_CHROMIUM_FLAGS holds them, hold the switch
/// name (given without dashes), with one dash or two, with a value or not.
bool hasSwitch(const QByteArray &flags, const QByteArray &name);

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

/// As root the engine refuses to start with its sandbox on, so then (and only
/// then) it is turned off in QTWEBENGINE_CHROMIUM_FLAGS, keeping whatever that
/// already holds, and the program says so on stderr. For any other user it
/// stays on unless those flags turn it off, which is then said on stderr too.
void turnOffSandboxAsRoot();

/// Registers the program's own URL scheme, applies the program's defaults
/// (EngineDefaults, unless turned off), and gathers the engine's flags in
/// QTWEBENGINE_CHROMIUM_FLAGS: the program's own, then the variable's, then
/// those after "--webEngineArgs" on the command line, which are taken out of
/// argc and argv. Then calls turnOffSandboxAsRoot(), which so sees every flag.
void prepare(int &argc, char *argv[]);

} // namespace EngineEnvironment

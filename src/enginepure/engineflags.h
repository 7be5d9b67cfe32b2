#pragma once

#include <QByteArray>

/// The engine's flags as QTWEBENGINE_CHROMIUM_FLAGS holds them: one line of
/// switches, worked out without the engine. engine/engineenvironment.h puts
/// them in place before the engine starts.
namespace EngineEnvironment {

/// The environment variable the engine reads its flags from.
inline constexpr char FlagsVariable[] = "QTWEBENGINE_CHROMIUM_FLAGS";

/// Two lines of flags as one, in that order.
QByteArray joinedFlags(const QByteArray &first, const QByteArray &second);

/// Whether flags hold the switch name (given without dashes), with one dash
/// or two, with a value or not.
bool hasSwitch(const QByteArray &flags, const QByteArray &name);

/// Removes the engine's flags from the command line: "--webEngineArgs",
/// in any case, and every argument after it. Returns them as one line of
/// flags, words with blanks quoted; empty when there are none.
QByteArray takeEngineArguments(int &argc, char *argv[]);

/// flags with the sandbox turned off when runAsRoot, else flags unchanged;
/// whatever flags already holds is kept.
QByteArray chromiumFlags(const QByteArray &flags, bool runAsRoot);

/// Whether flags turn the engine's sandbox off.
bool turnsSandboxOff(const QByteArray &flags);

/// The flags the engine starts with: the program's own when defaults
/// (EngineDefaults), then variable's (the user's QTWEBENGINE_CHROMIUM_FLAGS),
/// then commandLine's (takeEngineArguments()), later ones winning; with the
/// sandbox off when runAsRoot, as the engine needs then.
QByteArray gatheredFlags(const QByteArray &variable, const QByteArray &commandLine, bool defaults, bool runAsRoot);

} // namespace EngineEnvironment

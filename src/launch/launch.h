#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

/// One start of the program as the user asked for it: the arguments after
/// the program's name, and the folder it was started in, against which
/// relative files resolve. A second start hands its launch to the running
/// copy, which opens it as if it had been started so.
struct Launch
{
    QStringList arguments;
    QString workingFolder;

    /// What each window opens, one per address or file in the arguments, in
    /// order. An address or a file (relative to workingFolder) becomes an
    /// absolute address; text that makes none stays as it is, so the window
    /// shows it as typed text that opens nothing. Arguments starting with
    /// "-" are options, and none is known: each is skipped with a warning;
    /// after "--" every argument is an address or a file.
    QStringList targets() const;

    /// The launch as one message for the running copy.
    QByteArray encoded() const;
    /// The launch in message, or nothing when message is not one that
    /// encoded() made (damaged, cut short, of another kind).
    static std::optional<Launch> decoded(const QByteArray &message);

    bool operator==(const Launch &other) const = default;
};

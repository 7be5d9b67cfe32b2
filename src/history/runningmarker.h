#pragma once

#include <QString>

/// A small file that is there while the program runs: set at start and
/// cleared at a clean exit, so that finding it set at start tells that the
/// last run ended without one (a crash, a kill, a power cut).
class RunningMarker
{
public:
    explicit RunningMarker(const QString &filePath);

    /// "running" in the program's folder of the user's data folder.
    static QString defaultFilePath();

    /// Whether a run set the marker and did not clear it.
    bool isSet() const;
    /// Sets the marker for this run; false when it cannot be written.
    bool set() const;
    /// Clears the marker at a clean exit; true when none is left.
    bool clear() const;

private:
    const QString m_filePath;
};

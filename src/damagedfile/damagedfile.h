#pragma once

#include <QString>

/// Whether the damaged file stays where it is as well (a copy), or leaves
/// its place for a new file (a move).
enum class KeepDamaged { Copy, Move };

/// Keeps the file at path beside itself as "<path>.damaged-<yyyyMMdd-HHmmss>",
/// with "-2", "-3"… added when that name is taken: no kept file is ever
/// replaced. Returns the path it was kept at, or an empty string when it
/// could not be kept.
QString keepDamagedFile(const QString &path, KeepDamaged how);

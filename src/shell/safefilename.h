#pragma once

#include <QString>

/// A file name made from text that came from outside (a page title, a
/// name a server suggests): a single name inside the folder it is written
/// to, never a path, never hidden, free of control characters and of the
/// characters other systems reserve, and at most 200 bytes in UTF-8 (the
/// last extension kept). Blank or nothing-left text gives fallback.
QString safeFileName(const QString &wanted, const QString &fallback);

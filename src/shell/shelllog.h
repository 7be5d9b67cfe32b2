#pragma once

#include <QLoggingCategory>

/// Messages of the shell services. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.shell.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcShell)

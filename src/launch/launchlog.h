#pragma once

#include <QLoggingCategory>

/// Messages of the program's start: its arguments, the hand-over between
/// running copies, the end of the session. QT_LOGGING_RULES=
/// "brawlscope.launch.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcLaunch)

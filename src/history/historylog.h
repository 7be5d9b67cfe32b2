#pragma once

#include <QLoggingCategory>

/// Messages of the history and session files. Info and above reach stderr by
/// default; QT_LOGGING_RULES="brawlscope.history.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcHistory)

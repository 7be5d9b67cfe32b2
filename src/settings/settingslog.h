#pragma once

#include <QLoggingCategory>

/// Messages of the settings store. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.settings.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

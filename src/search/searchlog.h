#pragma once

#include <QLoggingCategory>

/// Messages of the search box and engine menu. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.search.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcSearch)

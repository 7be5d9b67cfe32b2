#pragma once

#include <QLoggingCategory>

/// Messages of the menu tree. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.menu.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcMenu)

#pragma once

#include <QLoggingCategory>

/// Messages of the main window's handlers. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.browser.debug=true" adds the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcBrowser)

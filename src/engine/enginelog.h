#pragma once

#include <QLoggingCategory>

/// Messages of the web engine adapter. Info and above reach stderr by default;
/// QT_LOGGING_RULES="brawlscope.engine.debug=true" adds the debug ones. Qt's
/// default message pattern prints them as "brawlscope.engine: <message>".
Q_DECLARE_LOGGING_CATEGORY(lcEngine)

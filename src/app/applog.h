#pragma once

#include <QLoggingCategory>

/// Messages of the composition root: start-up, hand-over between running
/// copies, the windows. QT_LOGGING_RULES="brawlscope.app.debug=true" adds
/// the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcApp)

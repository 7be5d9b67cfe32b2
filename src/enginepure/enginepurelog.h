#pragma once

#include <QLoggingCategory>

/// Messages of the engine's pure parts: the profile folder and its lock, the
/// user's folders. QT_LOGGING_RULES="brawlscope.enginepure.debug=true" adds
/// the debug ones.
Q_DECLARE_LOGGING_CATEGORY(lcEnginePure)

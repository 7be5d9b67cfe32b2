/*
 * Defines the lcSettings logging category, enabling info and above by default.
 */
#include "settings/settingslog.h"

Q_LOGGING_CATEGORY(lcSettings, "brawlscope.settings", QtInfoMsg)

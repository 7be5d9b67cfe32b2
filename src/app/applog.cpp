/*
 * Defines the lcApp category, which shows info messages and above by default.
 */
#include "app/applog.h"

Q_LOGGING_CATEGORY(lcApp, "brawlscope.app", QtInfoMsg)

/*
 * Defines the history's logging category; debug messages stay off unless enabled.
 */
#include "history/historylog.h"

Q_LOGGING_CATEGORY(lcHistory, "brawlscope.history", QtInfoMsg)

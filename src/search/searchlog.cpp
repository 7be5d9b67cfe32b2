/*
 * Defines the lcSearch logging category, enabling info and above by default.
 */
#include "search/searchlog.h"

Q_LOGGING_CATEGORY(lcSearch, "brawlscope.search", QtInfoMsg)

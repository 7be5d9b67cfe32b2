/*
 * Defines the menu logging category; info and above show by default.
 */
#include "menu/menulog.h"

Q_LOGGING_CATEGORY(lcMenu, "brawlscope.menu", QtInfoMsg)

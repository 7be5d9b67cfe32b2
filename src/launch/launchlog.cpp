/*
 * Defines the start-up logging category; info and above show by default.
 */
#include "launch/launchlog.h"

Q_LOGGING_CATEGORY(lcLaunch, "brawlscope.launch", QtInfoMsg)

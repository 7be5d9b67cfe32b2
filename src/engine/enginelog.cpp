/*
 * Defines the engine category, with info and above enabled by default.
 */
#include "engine/enginelog.h"

Q_LOGGING_CATEGORY(lcEngine, "brawlscope.engine", QtInfoMsg)

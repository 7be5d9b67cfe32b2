/*
 * Defines the pure parts' logging category; debug messages stay off unless rules enable them.
 */
#include "enginepure/enginepurelog.h"

Q_LOGGING_CATEGORY(lcEnginePure, "brawlscope.enginepure", QtInfoMsg)

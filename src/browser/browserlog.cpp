/*
 * Defines the handlers' logging category, which shows info and above.
 */
#include "browser/browserlog.h"

Q_LOGGING_CATEGORY(lcBrowser, "brawlscope.browser", QtInfoMsg)

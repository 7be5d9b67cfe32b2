#include "enginepure/typedaddress.h"

#include "enginepure/siteaddresses.h"

QUrl urlForTypedText(const QString &text, const QString &workingFolder)
{
    // The engine drops an address holding a NUL without a word, and a
    // javascript: address would run in whatever page is on display: for
    // both, as for text that makes no address, the user gets a page saying
    // so.
    const QUrl url = text.contains(QChar(0)) ? QUrl() : QUrl::fromUserInput(text, workingFolder);
    const bool opens = url.isValid() && !url.isEmpty() && url.scheme() != QLatin1String("javascript");
    return opens ? url : MakerSite::cannotOpenUrl(text);
}

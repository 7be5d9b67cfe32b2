/*
 * Makes a URL from address-bar text, or the cannot-open page's URL when the text makes none.
 */
#include "browser/engine/typedaddress.h"

#include "browser/engine/makersite.h"

QUrl urlForTypedText(const QString &text, const QString &workingFolder)
{
    const QUrl url = QUrl::fromUserInput(text, workingFolder);
    return url.isValid() && !url.isEmpty() ? url : MakerSite::cannotOpenUrl(text);
}

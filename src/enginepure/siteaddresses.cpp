#include "enginepure/siteaddresses.h"

#include <QUrlQuery>

namespace MakerSite {

QUrl onMakerSite(QUrl url)
{
    url.setScheme(SchemeName);
    url.setUserInfo(QString());
    url.setHost(MakerHost);
    url.setPort(-1);
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    return url;
}

QUrl favouritesUrl()
{
    return QUrl(SchemeName + QStringLiteral("://") + FavouritesHost + u'/');
}

QUrl siteUrl(const QString &path)
{
    QUrl url = onMakerSite(QUrl());
    url.setPath(path);
    return url;
}

QUrl startPageUrl()
{
    return siteUrl(QStringLiteral("/brawlscope/brawlscope.shtml"));
}

QUrl cannotOpenUrl(const QString &text)
{
    QUrl url = siteUrl(CannotOpenPath);
    QUrlQuery query;
    // The query takes "%" as the start of an escape: escape it itself, so
    // the page quotes "100%25" as typed rather than as "100%".
    query.addQueryItem(QStringLiteral("text"), QString(text).replace(u'%', QStringLiteral("%25")));
    url.setQuery(query);
    return url;
}

} // namespace MakerSite

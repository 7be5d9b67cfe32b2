#pragma once

#include <QLatin1String>
#include <QString>
#include <QUrl>

/// The addresses of the maker's web site, which the program serves under its
/// own scheme (engine/makersite.h serves them): plain addresses, so that code
/// without the engine can name the site's pages.
namespace MakerSite {

/// The program's own URL scheme.
inline constexpr QLatin1String SchemeName("brawlscope");
/// The maker's host: the site's one host under the scheme, and on http(s)
/// an address that never reaches the network.
inline constexpr QLatin1String MakerHost("www.velmora.example");
inline constexpr QLatin1String BareMakerHost("velmora.example");
/// The host under the scheme that lists the user's favourites folder.
inline constexpr QLatin1String FavouritesHost("favorites");
/// The path of the page saying typed text opens nothing.
inline constexpr QLatin1String CannotOpenPath("/cannot-open");

/// The same path, query and fragment as url, on the maker's host under the
/// program's scheme.
QUrl onMakerSite(QUrl url);

/// The page listing the user's favourites folder; the same address shows
/// it again when reloaded or typed.
QUrl favouritesUrl();

/// The program's page saying text is neither a web address nor a file.
QUrl cannotOpenUrl(const QString &text);

/// path on the maker's site under the program's scheme.
QUrl siteUrl(const QString &path);

/// The program's start page.
QUrl startPageUrl();

} // namespace MakerSite

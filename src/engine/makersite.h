#pragma once

#include <QUrl>

class QWebEngineProfile;
class ShellServices;

/// The maker's web site, shipped inside the program and served under the
/// program's own "brawlscope" scheme, so a fresh install with no network
/// still opens on a real page. Addresses of the maker's host on http(s) are
/// answered from the same pages without touching the network.
namespace MakerSite {

/// Registers the "brawlscope" scheme with the engine. Call before the
/// QApplication is created; calling it again does nothing.
void registerScheme();

/// Serves the bundled pages to profile and points its requests for the
/// maker's http(s) host at them; the favourites page lists the folder that
/// shell keeps favourites in (shell must outlive the profile), and the
/// stand-in pages are those of StandInPages::of(profile). Takes the
/// profile's one request interceptor; calling it again for the same profile
/// does nothing.
void install(QWebEngineProfile *profile, ShellServices *shell);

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

#pragma once

#include "enginepure/siteaddresses.h"

class ShellServices;
class WebProfile;

/// The maker's web site, shipped inside the program and served under the
/// program's own "brawlscope" scheme, so a fresh install with no network
/// still opens on a real page. Addresses of the maker's host on http(s) are
/// answered from the same pages without touching the network. The site's
/// addresses are in enginepure/siteaddresses.h.
namespace MakerSite {

/// Registers the "brawlscope" scheme with the engine. Call before the
/// QApplication is created; calling it again does nothing.
void registerScheme();

/// Serves the bundled pages to profile and points its requests for the
/// maker's http(s) host at them; the favourites page lists the folder that
/// shell keeps favourites in (shell must outlive the profile), and the
/// stand-in pages are the profile's own. Takes the profile's one request
/// interceptor; calling it again for the same profile does nothing.
void install(WebProfile *profile, ShellServices *shell);

} // namespace MakerSite

#pragma once

#include <QString>

class QUrl;

/// A site as browsers keep its permissions: scheme, host and port. A port
/// left out is the scheme's default, so https://site and https://site:443
/// are one origin, while https://site:8443, http://site and every other
/// port of localhost are origins of their own.
class SiteOrigin
{
public:
    /// The origin of the page at url.
    explicit SiteOrigin(const QUrl &url);

    /// One text per origin ("https://site:443"), for keys.
    QString toString() const;
    /// What the user is shown: the host, with the port when it is not the
    /// scheme's default ("site:8443"); "" for a page without a host.
    QString shownName() const;

    bool operator==(const SiteOrigin &other) const = default;

private:
    QString m_scheme;
    QString m_host;
    int m_port;
    bool m_defaultPort;
};

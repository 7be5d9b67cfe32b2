#include "browser/siteorigin.h"

#include <QUrl>

#include <algorithm>
#include <iterator>

namespace {

struct SchemePort
{
    QLatin1String scheme;
    int port;
};

// QUrl leaves a port out when the address does, and knows no defaults.
constexpr SchemePort DefaultPorts[] = {
    {QLatin1String("http"), 80}, {QLatin1String("https"), 443}, {QLatin1String("ws"), 80},
    {QLatin1String("wss"), 443}, {QLatin1String("ftp"), 21},
};

/// The port of scheme's addresses that name none; -1 for a scheme without one.
int defaultPort(const QString &scheme)
{
    const auto *known = std::find_if(std::begin(DefaultPorts), std::end(DefaultPorts),
                                     [&scheme](const SchemePort &entry) { return entry.scheme == scheme; });
    return known == std::end(DefaultPorts) ? -1 : known->port;
}

} // namespace

SiteOrigin::SiteOrigin(const QUrl &url)
    : m_scheme(url.scheme())
    , m_host(url.host())
    , m_port(url.port(defaultPort(m_scheme)))
    , m_defaultPort(m_port == defaultPort(m_scheme))
{
}

QString SiteOrigin::toString() const
{
    return m_scheme % QLatin1String("://") % m_host % u':' % QString::number(m_port);
}

QString SiteOrigin::shownName() const
{
    if (m_defaultPort || m_host.isEmpty())
        return m_host;
    return m_host % u':' % QString::number(m_port);
}

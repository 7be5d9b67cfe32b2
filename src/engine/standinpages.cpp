#include "engine/standinpages.h"

#include "enginepure/siteaddresses.h"

#include <QRandomGenerator>
#include <QUrlQuery>

#include <algorithm>

namespace {

const QString Path = QStringLiteral("/stand-in");
const QString PageKey = QStringLiteral("page");
const QString CommandKey = QStringLiteral("do");

/// Enough for any page's trouble in a run; a page that keeps failing (one
/// that redirects itself to bad certificates, say) cannot grow the list
/// without end.
constexpr qsizetype MaxPages = 64;

QString idOf(const QUrl &url)
{
    const QUrl standIns = MakerSite::siteUrl(Path);
    if (url.scheme() != standIns.scheme() || url.host() != standIns.host() || url.path() != Path)
        return {};
    return QUrlQuery(url).queryItemValue(PageKey);
}

QUrl pageUrl(const QString &id)
{
    QUrl url = MakerSite::siteUrl(Path);
    url.setQuery(PageKey % u'=' % id);
    return url;
}

} // namespace

bool StandIn::offers(const QString &command) const
{
    return std::any_of(actions.cbegin(), actions.cend(),
                       [&command](const Action &action) { return action.command == command; });
}

QUrl StandInPages::add(const StandIn &page)
{
    // 128 random bits in hex: nothing in the address for a page to guess.
    quint64 bits[2];
    QRandomGenerator::system()->fillRange(bits);
    const QString id = QStringLiteral("%1%2").arg(bits[0], 16, 16, QChar(u'0')).arg(bits[1], 16, 16, QChar(u'0'));
    if (m_pages.size() == MaxPages)
        m_pages.removeFirst();
    m_pages.append({id, page});
    return pageUrl(id);
}

StandIn *StandInPages::find(const QUrl &url)
{
    const QString id = idOf(url);
    if (id.isEmpty())
        return nullptr;
    const auto page = std::find_if(m_pages.begin(), m_pages.end(), [&id](const auto &entry) { return entry.first == id; });
    return page == m_pages.end() ? nullptr : &page->second;
}

QUrl StandInPages::commandUrl(const QUrl &page, const QString &command)
{
    QUrl url = pageOf(page);
    url.setQuery(url.query() % u'&' % CommandKey % u'=' % command);
    return url;
}

QString StandInPages::commandOf(const QUrl &url)
{
    return idOf(url).isEmpty() ? QString() : QUrlQuery(url).queryItemValue(CommandKey);
}

QUrl StandInPages::pageOf(const QUrl &url)
{
    const QString id = idOf(url);
    return id.isEmpty() ? QUrl() : pageUrl(id);
}

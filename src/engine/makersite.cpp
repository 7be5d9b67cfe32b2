#include "engine/makersite.h"

#include "engine/enginelog.h"
#include "engine/standinpages.h"
#include "engine/webprofile.h"
#include "shell/favouritesfolder.h"
#include "ports/shellservices.h"
#include "shell/itemidlist.h"
#include "version/version.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrlQuery>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

using namespace MakerSite;

namespace {

/// The scheme's name as the engine takes it.
const QByteArray Scheme(SchemeName.latin1(), SchemeName.size());
const QString StandInPath = QStringLiteral("/stand-in");

/// Where the bundled pages live among the program's resources.
const QString PagesRoot = QStringLiteral(":/pages");

QByteArray mimeTypeOf(const QString &resource)
{
    if (resource.endsWith(QLatin1String(".css")))
        return "text/css";
    if (resource.endsWith(QLatin1String(".svg")))
        return "image/svg+xml";
    return "text/html; charset=utf-8";
}

/// Replaces every {{NAME}} in html with the escaped value of field NAME, or
/// with markup NAME as it is (made of escaped parts by the caller), in one
/// pass, so text put in can never be taken for another placeholder.
QString fillIn(const QString &html, const QHash<QString, QString> &fields, const QHash<QString, QString> &markup = {})
{
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Z]+)\\}\\}"));
    QString filled;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(html)) {
        const QString name = match.captured(1);
        filled += QStringView(html).sliced(copied, match.capturedStart() - copied)
            % markup.value(name, fields.value(name).toHtmlEscaped());
        copied = match.capturedEnd();
    }
    return filled % QStringView(html).sliced(copied);
}

/// The bundled file resource; empty (with the reason logged) when it
/// cannot be read.
QByteArray readResource(const QString &resource, const QUrl &url)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        // The page stays blank: say why somewhere.
        qCWarning(lcEngine, "cannot read the bundled page %s for %s: %s", qUtf8Printable(resource),
                  qUtf8Printable(url.toDisplayString()), qUtf8Printable(file.errorString()));
        return {};
    }
    return file.readAll();
}

/// The bytes of a bundled file; pages get the version, the requested path
/// and the "text" query item filled in.
QByteArray render(const QString &resource, const QUrl &url)
{
    const QByteArray content = readResource(resource, url);
    if (!mimeTypeOf(resource).startsWith("text/html"))
        return content;
    const QHash<QString, QString> fields{
        {QStringLiteral("VERSION"), QLatin1String(Version::Text)},
        {QStringLiteral("PATH"), url.path()},
        {QStringLiteral("TEXT"), QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded)},
    };
    return fillIn(QString::fromUtf8(content), fields).toUtf8();
}

/// The page of a stand-in: one template for every kind, its buttons links
/// to the stand-in's commands.
QByteArray renderStandIn(const StandIn &page, const QUrl &url)
{
    QString actions;
    for (const StandIn::Action &action : page.actions) {
        const QString href = StandInPages::commandUrl(url, action.command).toString(QUrl::FullyEncoded);
        actions += QStringLiteral("<a class=\"button\" id=\"") % action.command.toHtmlEscaped()
            % QStringLiteral("\" href=\"") % href.toHtmlEscaped() % QStringLiteral("\">")
            % action.label.toHtmlEscaped() % QStringLiteral("</a>\n");
    }
    const QHash<QString, QString> fields{
        {QStringLiteral("TITLE"), page.title},
        {QStringLiteral("ADDRESS"), page.address.toDisplayString()},
        {QStringLiteral("SUMMARY"), page.summary},
        {QStringLiteral("ADVICE"), page.advice},
    };
    const QString html = QString::fromUtf8(readResource(PagesRoot % QStringLiteral("/stand-in.html"), url));
    return fillIn(html, fields, {{QStringLiteral("ACTIONS"), actions}}).toUtf8();
}

/// Answers brawlscope: requests from the bundled pages. An unknown address
/// gets the program's own "page not found" page as a normal reply, so the
/// user sees a real page in the site's style instead of the engine's error.
class MakerSiteHandler final : public QWebEngineUrlSchemeHandler
{
    Q_OBJECT
public:
    MakerSiteHandler(ShellServices *shell, StandInPages *standIns, QObject *parent)
        : QWebEngineUrlSchemeHandler(parent)
        , m_shell(shell)
        , m_standIns(standIns)
    {
    }

    void requestStarted(QWebEngineUrlRequestJob *job) override
    {
        const QUrl url = job->requestUrl();
        if (url.host() == FavouritesHost) {
            replyWithFavourites(job);
            return;
        }
        // One site lives under the scheme; other hosts lead to it.
        if (url.host() != MakerHost) {
            job->redirect(onMakerSite(url));
            return;
        }
        const QString path = url.path();
        if (path == CannotOpenPath) {
            reply(job, PagesRoot % QStringLiteral("/cannot-open.html"));
            return;
        }
        if (path == StandInPath) {
            replyWithStandIn(job);
            return;
        }
        QString resource = PagesRoot % path;
        if (QFileInfo(resource).isDir()) {
            // Relative links on the folder's page need the trailing slash.
            if (!path.endsWith(u'/')) {
                QUrl folder = url;
                folder.setPath(path % u'/');
                job->redirect(folder);
                return;
            }
            resource += QStringLiteral("index.html");
        }
        // The engine resolves dot segments, but never let one climb out.
        if (path.split(u'/').contains(QStringLiteral("..")) || !QFileInfo(resource).isFile())
            resource = PagesRoot % QStringLiteral("/not-found.html");
        reply(job, resource);
    }

private:
    /// The user's favourites folder as a page: the folder is the one the
    /// shell keeps favourites in, never one the address names, so no page
    /// can read other files.
    void replyWithFavourites(QWebEngineUrlRequestJob *job)
    {
        const QString folder = ItemIdList::toPath(m_shell->favouritesFolderIdList());
        replyWith(job, "text/html; charset=utf-8",
                  FavouritesFolder::listingHtml(folder, FavouritesFolder::read(folder)).toUtf8());
    }

    /// A stand-in page; once its trouble is over it leads on to the page it
    /// stood in for, so going back to it or reloading it opens that page.
    /// One the run does not know (a stale or made-up address) is not found.
    void replyWithStandIn(QWebEngineUrlRequestJob *job)
    {
        const QUrl url = job->requestUrl();
        const StandIn *page = m_standIns->find(url);
        if (!page) {
            reply(job, PagesRoot % QStringLiteral("/not-found.html"));
            return;
        }
        if (page->resolved) {
            job->redirect(page->address);
            return;
        }
        replyWith(job, "text/html; charset=utf-8", renderStandIn(*page, url));
    }

    /// Qt 6.4's reply() sends no headers of ours, so every bundled page
    /// carries its Content-Security-Policy in a meta element instead.
    static void reply(QWebEngineUrlRequestJob *job, const QString &resource)
    {
        replyWith(job, mimeTypeOf(resource), render(resource, job->requestUrl()));
    }

    static void replyWith(QWebEngineUrlRequestJob *job, const QByteArray &mimeType, const QByteArray &content)
    {
        // The engine reads the buffer after this returns; the job owns it.
        auto *buffer = new QBuffer(job);
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        job->reply(mimeType, buffer);
    }

    ShellServices *m_shell;
    StandInPages *m_standIns;
};

/// Sends requests for the maker's http(s) host to the bundled site before
/// any name lookup or proxy request is made: the host does not exist.
class MakerHostRedirect final : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo &info) override
    {
        const QUrl url = info.requestUrl();
        const QString scheme = url.scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return;
        if (url.host() == MakerHost || url.host() == BareMakerHost)
            info.redirect(onMakerSite(url));
    }
};

} // namespace

namespace MakerSite {

void registerScheme()
{
    if (!QWebEngineUrlScheme::schemeByName(Scheme).name().isEmpty())
        return;
    QWebEngineUrlScheme scheme(Scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    // No flags: with host syntax the site is an origin of its own, which is
    // all its pages need to load their stylesheet and images and to open web
    // sites. LocalScheme would cut it off from the web both ways: its links
    // and the redirect of the maker's http host would fail.
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

void install(WebProfile *profile, ShellServices *shell)
{
    QWebEngineProfile *engineProfile = profile->profile();
    if (engineProfile->urlSchemeHandler(Scheme))
        return;
    engineProfile->installUrlSchemeHandler(Scheme, new MakerSiteHandler(shell, profile->standIns(), engineProfile));
    engineProfile->setUrlRequestInterceptor(new MakerHostRedirect(engineProfile));
}

} // namespace MakerSite

#include "makersite.moc"

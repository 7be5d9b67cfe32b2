/*
 * Sends a page's permission requests through the shared answers and the page bar. ask applies a
 * remembered answer at once; otherwise it files the requesting URL in m_waiting under a key of
 * origin and feature, with one question on the bar per key. A button press goes to
 * PermissionAnswers::remember, whose answered signal reaches answered in every window. That
 * handler withdraws the bar and answers each waiting URL, while cancel drops a URL and withdraws
 * the bar once no URL is left.
 */
#include "browser/pagepermissions.h"

#include "browser/pagebar.h"
#include "browser/permissionanswers.h"
#include "browser/siteorigin.h"

namespace {

/// The bar's key of feature for origin.
QString keyOf(const SiteOrigin &origin, WebView::Feature feature)
{
    return QStringLiteral("permission ") % QString::number(feature) % u' ' % origin.toString();
}

} // namespace

PagePermissions::PagePermissions(WebView *view, PageBar *bar, PermissionAnswers *answers, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_bar(bar)
    , m_answers(answers)
{
    connect(view, &WebView::permissionRequested, this, &PagePermissions::ask);
    connect(view, &WebView::permissionRequestCanceled, this, &PagePermissions::cancel);
    connect(answers, &PermissionAnswers::answered, this, &PagePermissions::answered);
}

QString PagePermissions::question(const SiteOrigin &origin, WebView::Feature feature)
{
    static const char *const Questions[] = {
        QT_TR_NOOP("%1 wants to show notifications"),
        QT_TR_NOOP("%1 wants to know your location"),
        QT_TR_NOOP("%1 wants to use your camera"),
        QT_TR_NOOP("%1 wants to use your microphone"),
        QT_TR_NOOP("%1 wants to use your camera and microphone"),
        QT_TR_NOOP("%1 wants to share your screen"),
        QT_TR_NOOP("%1 wants to share your screen and its sound"),
        QT_TR_NOOP("%1 wants to hide your mouse pointer and take its moves"),
    };
    // The table is indexed by the feature's value, so it needs exactly one entry for each value up
    // to PointerLock.
    static_assert(std::size(Questions) == WebView::PointerLock + 1, "one question per feature");
    // A page without a host (a local file) is named for what it is.
    const QString name = origin.shownName();
    return tr(Questions[feature]).arg(name.isEmpty() ? tr("This page") : name);
}

void PagePermissions::ask(const QUrl &origin, WebView::Feature feature)
{
    const SiteOrigin site(origin);
    if (const std::optional<bool> known = m_answers->answer(site, feature)) {
        m_view->setPermission(origin, feature, *known);
        return;
    }
    const QString key = keyOf(site, feature);
    QList<QUrl> &waiting = m_waiting[key];
    // A URL that asks twice is kept once, so answered sets its permission once.
    if (!waiting.contains(origin))
        waiting.append(origin);
    // If a question for this key is already on the bar, it is not asked again, and the new URL
    // just waits for the answer.
    if (m_bar->isAsking(key))
        return;
    m_bar->ask(key, question(site, feature), {tr("Allow"), tr("Deny")},
               [this, site, feature](int button) { m_answers->remember(site, feature, button == 0); });
}

void PagePermissions::cancel(const QUrl &origin, WebView::Feature feature)
{
    const QString key = keyOf(SiteOrigin(origin), feature);
    const auto waiting = m_waiting.find(key);
    if (waiting == m_waiting.end())
        return;
    waiting->removeAll(origin);
    if (!waiting->isEmpty())
        return;
    m_waiting.erase(waiting);
    m_bar->withdraw(key);
}

void PagePermissions::answered(const SiteOrigin &origin, WebView::Feature feature, bool granted)
{
    // Every page of the origin that waits here gets the answer, wherever it was given.
    const QString key = keyOf(origin, feature);
    m_bar->withdraw(key);
    const QList<QUrl> waiting = m_waiting.take(key);
    for (const QUrl &origin : waiting)
        m_view->setPermission(origin, feature, granted);
}

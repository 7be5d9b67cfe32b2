#include "browser/pagepermissions.h"

#include "browser/pagebar.h"
#include "browser/permissionanswers.h"

namespace {

/// The bar's key of feature for host.
QString keyOf(const QString &host, WebView::Feature feature)
{
    return QStringLiteral("permission ") % QString::number(feature) % u' ' % host;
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

QString PagePermissions::question(const QString &host, WebView::Feature feature)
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
    static_assert(std::size(Questions) == WebView::PointerLock + 1, "one question per feature");
    // A page without a host (a local file) is named for what it is.
    return tr(Questions[feature]).arg(host.isEmpty() ? tr("This page") : host);
}

void PagePermissions::ask(const QUrl &origin, WebView::Feature feature)
{
    const QString host = origin.host();
    if (const std::optional<bool> known = m_answers->answer(host, feature)) {
        m_view->setPermission(origin, feature, *known);
        return;
    }
    const QString key = keyOf(host, feature);
    QList<QUrl> &waiting = m_waiting[key];
    if (!waiting.contains(origin))
        waiting.append(origin);
    if (m_bar->isAsking(key))
        return;
    m_bar->ask(key, question(host, feature), {tr("Allow"), tr("Deny")},
               [this, host, feature](int button) { m_answers->remember(host, feature, button == 0); });
}

void PagePermissions::cancel(const QUrl &origin, WebView::Feature feature)
{
    const QString key = keyOf(origin.host(), feature);
    const auto waiting = m_waiting.find(key);
    if (waiting == m_waiting.end())
        return;
    waiting->removeAll(origin);
    if (!waiting->isEmpty())
        return;
    m_waiting.erase(waiting);
    m_bar->withdraw(key);
}

void PagePermissions::answered(const QString &host, WebView::Feature feature, bool granted)
{
    // Every page of the host that waits here gets the answer, wherever it was given.
    const QString key = keyOf(host, feature);
    m_bar->withdraw(key);
    const QList<QUrl> waiting = m_waiting.take(key);
    for (const QUrl &origin : waiting)
        m_view->setPermission(origin, feature, granted);
}

#include "browser/pagepermissions.h"

#include "browser/pagebar.h"

namespace {

/// The bar's key of feature for host, which is also the answer's.
QString keyOf(const QUrl &origin, WebView::Feature feature)
{
    return QStringLiteral("permission ") % QString::number(feature) % u' ' % origin.host();
}

} // namespace

PagePermissions::PagePermissions(WebView *view, PageBar *bar, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_bar(bar)
{
    connect(view, &WebView::permissionRequested, this, &PagePermissions::ask);
    connect(view, &WebView::permissionRequestCanceled, this, &PagePermissions::cancel);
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
    const QString key = keyOf(origin, feature);
    const auto known = m_answers.constFind(key);
    if (known != m_answers.cend()) {
        m_view->setPermission(origin, feature, *known);
        return;
    }
    QList<QUrl> &waiting = m_waiting[key];
    if (!waiting.contains(origin))
        waiting.append(origin);
    if (m_bar->isAsking(key))
        return;
    m_bar->ask(key, question(origin.host(), feature), {tr("Allow"), tr("Deny")},
               [this, key, feature](int button) { answer(key, feature, button == 0); });
}

void PagePermissions::cancel(const QUrl &origin, WebView::Feature feature)
{
    const QString key = keyOf(origin, feature);
    const auto waiting = m_waiting.find(key);
    if (waiting == m_waiting.end())
        return;
    waiting->removeAll(origin);
    if (!waiting->isEmpty())
        return;
    m_waiting.erase(waiting);
    m_bar->withdraw(key);
}

void PagePermissions::answer(const QString &key, WebView::Feature feature, bool granted)
{
    m_answers.insert(key, granted);
    // Every page of the host that waits gets the answer.
    const QList<QUrl> waiting = m_waiting.take(key);
    for (const QUrl &origin : waiting)
        m_view->setPermission(origin, feature, granted);
}

/*
 * Shows a page-bar notice under one key, with no buttons and no callback, when the view reports an
 * untrusted page, and withdraws it when that page is left.
 */
#include "browser/untrustedpage.h"

#include "browser/pagebar.h"
#include "ports/webview.h"

namespace {

const QString Key = QStringLiteral("untrusted certificate");

} // namespace

UntrustedPage::UntrustedPage(WebView *view, PageBar *bar, QObject *parent)
    : QObject(parent)
{
    connect(view, &WebView::untrustedPageShown, this, [bar](const QString &host) {
        bar->ask(Key, tr("%1: this page's certificate is not trusted").arg(host), {}, {});
    });
    connect(view, &WebView::untrustedPageLeft, this, [bar] { bar->withdraw(Key); });
}

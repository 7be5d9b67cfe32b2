#include "browser/unresponsivepage.h"

#include "browser/pagebar.h"
#include "ports/webview.h"

#include <QUrl>

namespace {

const QString Key = QStringLiteral("unresponsive");

} // namespace

UnresponsivePage::UnresponsivePage(WebView *view, PageBar *bar, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_bar(bar)
{
    connect(view, &WebView::pageUnresponsive, this, &UnresponsivePage::ask);
    connect(view, &WebView::pageResponsive, this, &UnresponsivePage::withdraw);
    connect(view, &WebView::pageStopped, this, &UnresponsivePage::withdraw);
}

void UnresponsivePage::ask()
{
    // Still asking: asked again, the bar would take its buttons away from
    // under the user's focus.
    if (m_bar->isAsking(Key))
        return;
    // The page by its title, by its host while it has none.
    QString name = m_view->locationName();
    if (name.isEmpty())
        name = QUrl(m_view->locationURL()).host();
    if (name.isEmpty())
        name = m_view->locationURL();
    m_bar->ask(Key, tr("%1 is not responding.").arg(name), {tr("Wait"), tr("Stop page")}, [this](int button) {
        if (button == 1)
            m_view->stopPage();
    });
}

void UnresponsivePage::withdraw()
{
    m_bar->withdraw(Key);
}

#include "browser/pagezoom.h"

#include "ports/webview.h"

#include <QLabel>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Normal = 100;
/// How long a new level shows in the status panel.
constexpr int AnnouncementMs = 2000;

} // namespace

PageZoom::PageZoom(WebView *view, QLabel *panel2, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_panel(panel2)
{
    m_announcement.setSingleShot(true);
    m_announcement.setInterval(AnnouncementMs);
    connect(&m_announcement, &QTimer::timeout, this, [this] {
        // Whatever wrote to the panel since keeps its text.
        if (m_panel->text() == m_shown)
            m_panel->setText(m_panelBefore);
    });
    connect(m_view, &WebView::navigateComplete2, this, &PageZoom::followHost);
    connect(m_view, &WebView::documentComplete, this, &PageZoom::followHost);
}

const QList<int> &PageZoom::steps()
{
    static const QList<int> Steps{25, 33, 50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300, 400, 500};
    return Steps;
}

int PageZoom::nextStep(int percent, int direction)
{
    // A level between steps (from the wheel) goes to the nearest step in
    // the direction asked.
    const QList<int> &all = steps();
    if (direction > 0) {
        const auto above = std::upper_bound(all.cbegin(), all.cend(), percent);
        return above == all.cend() ? all.constLast() : *above;
    }
    const auto below = std::lower_bound(all.cbegin(), all.cend(), percent);
    return below == all.cbegin() ? all.constFirst() : *std::prev(below);
}

void PageZoom::zoomIn()
{
    setPercent(nextStep(percentNow(), 1));
}

void PageZoom::zoomOut()
{
    setPercent(nextStep(percentNow(), -1));
}

void PageZoom::resetZoom()
{
    setPercent(Normal);
}

int PageZoom::percentNow() const
{
    return int(std::lround(m_view->zoomFactor() * 100));
}

void PageZoom::setPercent(int percent)
{
    m_view->setZoomFactor(percent / 100.0);
    if (!m_announcement.isActive())
        m_panelBefore = m_panel->text();
    m_shown = tr("Zoom %1 %").arg(percent);
    m_panel->setText(m_shown);
    m_announcement.start();
}

void PageZoom::followHost()
{
    // The view keeps its zoom across navigations; only a new host changes it.
    const QString host = QUrl(m_view->locationURL()).host();
    if (host == m_host)
        return;
    m_levels.insert(m_host, percentNow());
    m_host = host;
    const int level = m_levels.value(host, Normal);
    if (level != percentNow())
        m_view->setZoomFactor(level / 100.0);
}

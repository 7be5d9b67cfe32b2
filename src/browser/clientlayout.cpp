#include "browser/clientlayout.h"

#include "geometry/twips.h"
#include "ports/webview.h"

#include <QEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

ClientLayout::ClientLayout(QWidget *client, const BrowserControls &controls, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_controls(controls)
{
    m_client->installEventFilter(this);
}

bool ClientLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return false;
}

void ClientLayout::layOut()
{
    if (m_pageFillsClient) {
        m_controls.Picture1->setGeometry(m_client->rect());
        m_controls.WebBrowser1->setGeometry(m_controls.Picture1->rect());
        return;
    }
    layOutDockedBars();
    Form_Resize();
}

void ClientLayout::setPageFillsClient(bool on)
{
    if (on == m_pageFillsClient)
        return;
    m_pageFillsClient = on;
    QWidget *pageArea = m_controls.Picture1;
    if (on) {
        m_pageAreaGeometry = pageArea->geometry();
        m_viewGeometry = m_controls.WebBrowser1->geometry();
        // Everything but the page goes, whatever the client area holds.
        m_hidden.clear();
        for (QObject *child : m_client->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (widget && widget != pageArea && !widget->isWindow() && !widget->isHidden()) {
                m_hidden.append(widget);
                widget->hide();
            }
        }
        layOut();
        return;
    }
    // Form_Resize never moves the page area, and skips what would not fit:
    // both places come back exactly as they were. The client area's next
    // change of size lays the rest out.
    pageArea->setGeometry(m_pageAreaGeometry);
    m_controls.WebBrowser1->setGeometry(m_viewGeometry);
    for (const QPointer<QWidget> &widget : std::as_const(m_hidden)) {
        if (widget)
            widget->show();
    }
    m_hidden.clear();
}

void ClientLayout::layOutDockedBars()
{
    const int width = m_client->width();
    m_controls.Toolbar1->setGeometry(0, 0, width, Twips::toPixels(ToolbarHeight));
    const int statusHeight = Twips::toPixels(StatusBarHeight);
    m_controls.StatusBar1->setGeometry(0, m_client->height() - statusHeight, width, statusHeight);
}

void ClientLayout::Form_Resize()
{
    // Each assignment works in twips on the sizes current at that moment; one
    // that would give a negative size is skipped and the next one runs.
    const BrowserControls &c = m_controls;
    const int innerHeight = Twips::fromPixels(m_client->height());
    const int innerWidth = Twips::fromPixels(m_client->width());
    const auto assign = [](int twips, auto &&apply) {
        if (twips >= 0)
            apply(Twips::toPixels(twips));
    };
    assign(innerHeight - Twips::fromPixels(c.Picture1->y()) - 50, [&](int h) { c.Picture1->resize(c.Picture1->width(), h); });
    assign(innerWidth - 2 * Twips::fromPixels(c.Picture1->x()), [&](int w) { c.Picture1->resize(w, c.Picture1->height()); });
    assign(Twips::fromPixels(c.Picture1->height()) - 405, [&](int h) { c.WebBrowser1->resize(c.WebBrowser1->width(), h); });
    assign(Twips::fromPixels(c.Picture1->width()), [&](int w) { c.WebBrowser1->resize(w, c.WebBrowser1->height()); });
    assign(Twips::fromPixels(c.Picture1->width()), [&](int w) { c.TabStrip1->resize(w, c.TabStrip1->height()); });
}

#pragma once

#include "browser/browsercontrols.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

/// The layout of the window's client area, the area below the menu bar.
/// Toolbar1 spans its top and StatusBar1 its bottom; Form_Resize stretches
/// the page area, the web view and the tab strip to it; every other control
/// keeps its design place. While the page fills the client area alone, that
/// is the layout instead, until the design layout comes back.
class ClientLayout : public QObject
{
    Q_OBJECT
public:
    /// The docked bars' design heights, in twips; the layout keeps them.
    static constexpr int ToolbarHeight = 660;
    static constexpr int StatusBarHeight = 405;

    /// Lays controls out in client, the window's central widget, whenever
    /// it changes size.
    ClientLayout(QWidget *client, const BrowserControls &controls, QObject *parent);

    /// With on, hides every control of the client area but the page area,
    /// which then covers it all with its web view; with off, shows them
    /// again and gives the page area and the view back their places.
    void setPageFillsClient(bool on);
    /// Stretches Picture1, WebBrowser1 and TabStrip1 to the client size.
    void Form_Resize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layOut();
    void layOutDockedBars();

    QWidget *m_client;
    BrowserControls m_controls;
    bool m_pageFillsClient = false;
    QRect m_pageAreaGeometry; ///< Where the page area was before it filled the client area.
    QRect m_viewGeometry;
    QList<QPointer<QWidget>> m_hidden; ///< The controls hidden while the page fills the client area.
};

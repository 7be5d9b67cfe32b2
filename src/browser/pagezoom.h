#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;
class WebView;

/// The page's zoom in the usual steps, remembered per host for as long as
/// the window is open (never written to disk): leaving a host keeps its
/// level, Ctrl+wheel zoom included, and coming back restores it. Each step
/// shows the new level in status panel 2 for a moment.
class PageZoom : public QObject
{
    Q_OBJECT
public:
    /// Zooms view and announces in panel2.
    PageZoom(WebView *view, QLabel *panel2, QObject *parent);

    /// The zoom steps, in percent, smallest first.
    static const QList<int> &steps();
    /// The step after percent going up (direction 1) or down (-1); the
    /// smallest or largest step where there is none further.
    static int nextStep(int percent, int direction);

    void zoomIn();
    void zoomOut();
    /// Back to 100 %.
    void resetZoom();

private:
    int percentNow() const;
    void setPercent(int percent);
    void followHost();

    WebView *m_view;
    QLabel *m_panel;
    QHash<QString, int> m_levels; ///< Percent by host, of each host the page left.
    QString m_host;               ///< The host whose level the page shows.
    QTimer m_announcement;        ///< How long the level stays in the panel.
    QString m_shown;              ///< The announcement in the panel.
    QString m_panelBefore;        ///< The panel's text it replaced.
};

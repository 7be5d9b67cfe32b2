#pragma once

#include "ports/webview.h"

#include <QObject>
#include <QUrl>

class QWebEnginePage;

/// A page's requests to use notifications, the location, the camera, the
/// microphone, the screen or the mouse pointer, in the WebView port's terms.
/// The one place that knows the engine's permission API, which Qt 6.8
/// replaces with QWebEnginePermission.
class EnginePermissions : public QObject
{
    Q_OBJECT
public:
    /// Follows the requests of page.
    EnginePermissions(QWebEnginePage *page, QObject *parent);

    /// Answers origin's request for feature.
    void answer(const QUrl &origin, WebView::Feature feature, bool granted);

signals:
    void requested(const QUrl &origin, WebView::Feature feature);
    void canceled(const QUrl &origin, WebView::Feature feature);

private:
    QWebEnginePage *m_page;
};

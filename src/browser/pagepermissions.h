#pragma once

#include "ports/webview.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>

class PageBar;
class PermissionAnswers;
class SiteOrigin;

/// A page's requests to use notifications, the location, the camera, the
/// microphone or the screen: the page bar asks "<host> wants to …" with
/// Allow and Deny, and the answer holds for that origin (scheme, host and
/// port) and feature for the run, in every window that shares answers.
/// Closing the bar answers nothing; the page keeps waiting, and asking
/// again brings the bar back.
class PagePermissions : public QObject
{
    Q_OBJECT
public:
    /// Asks view's questions on bar and keeps the answers in answers.
    PagePermissions(WebView *view, PageBar *bar, PermissionAnswers *answers, QObject *parent);

    /// What the bar says when origin asks for feature.
    static QString question(const SiteOrigin &origin, WebView::Feature feature);

private:
    void ask(const QUrl &origin, WebView::Feature feature);
    void cancel(const QUrl &origin, WebView::Feature feature);
    void answered(const SiteOrigin &origin, WebView::Feature feature, bool granted);

    WebView *m_view;
    PageBar *m_bar;
    PermissionAnswers *m_answers;
    QHash<QString, QList<QUrl>> m_waiting; ///< Origins waiting, by the bar's key.
};

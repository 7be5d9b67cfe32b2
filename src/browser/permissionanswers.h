#pragma once

#include "browser/siteorigin.h"
#include "ports/webview.h"

#include <QHash>
#include <QObject>
#include <QPair>

#include <optional>

/// The user's answers to pages' questions (notifications, location, camera
/// and the like), per origin and feature, kept for the run and never
/// written. One per program, shared by its windows: an answer given in one
/// window holds in all of them.
class PermissionAnswers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The answer given for feature to origin, if any.
    std::optional<bool> answer(const SiteOrigin &origin, WebView::Feature feature) const;
    /// Keeps the answer for feature to origin, and tells every window.
    void remember(const SiteOrigin &origin, WebView::Feature feature, bool granted);

signals:
    void answered(const SiteOrigin &origin, WebView::Feature feature, bool granted);

private:
    QHash<QPair<QString, int>, bool> m_answers; ///< By the origin's text and the feature.
};

#pragma once

#include "ports/webview.h"

#include <QHash>
#include <QObject>
#include <QPair>

#include <optional>

/// The user's answers to pages' questions (notifications, location, camera
/// and the like), per host and feature, kept for the run and never written.
/// One per program, shared by its windows: an answer given in one window
/// holds in all of them.
class PermissionAnswers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The answer given for feature on host, if any.
    std::optional<bool> answer(const QString &host, WebView::Feature feature) const;
    /// Keeps the answer for feature on host, and tells every window.
    void remember(const QString &host, WebView::Feature feature, bool granted);

signals:
    void answered(const QString &host, WebView::Feature feature, bool granted);

private:
    QHash<QPair<QString, int>, bool> m_answers;
};

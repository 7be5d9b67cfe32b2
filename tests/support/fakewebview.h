#pragma once

#include "ports/webview.h"

#include <QMetaEnum>
#include <QStringList>

/// A web view that records every call as a line of text and lets a test set
/// the address and name it reports and raise any event.
class FakeWebView : public WebView
{
    Q_OBJECT
public:
    using WebView::WebView;

    bool navigate(const QString &target) override { return record(QStringLiteral("navigate ") + target); }
    bool navigate2(const QByteArray &list) override { return record(QStringLiteral("navigate2 ") + QString::fromLatin1(list.toHex())); }
    bool goBack() override { return record(QStringLiteral("goBack")) && canGoBack; }
    bool goForward() override { return record(QStringLiteral("goForward")) && canGoForward; }
    void stop() override { record(QStringLiteral("stop")); }
    void refresh() override { record(QStringLiteral("refresh")); }
    void reloadBypassingCache() override { record(QStringLiteral("reloadBypassingCache")); }
    bool execWB(Command command, int option) override
    {
        return record(QStringLiteral("execWB %1 %2").arg(command).arg(option));
    }
    QString locationURL() const override { return url; }
    QString locationName() const override { return name; }
    QObject *application() override { return this; }
    void findText(const QString &text, bool backward) override
    {
        record(QStringLiteral("findText ") + text + (backward ? QStringLiteral(" backward") : QString()));
    }
    void stopFinding() override { record(QStringLiteral("stopFinding")); }
    qreal zoomFactor() const override { return zoom; }
    void setZoomFactor(qreal factor) override
    {
        zoom = factor;
        record(QStringLiteral("setZoomFactor %1").arg(factor));
    }
    void stopPage() override { record(QStringLiteral("stopPage")); }
    /// Leaves full screen at once, as the engine answers.
    void exitFullScreen() override
    {
        record(QStringLiteral("exitFullScreen"));
        emit fullScreenChange(false);
    }
    void setPermission(const QUrl &origin, Feature feature, bool granted) override
    {
        record(QStringLiteral("setPermission %1 %2 %3")
                   .arg(origin.toString(), QString::fromLatin1(QMetaEnum::fromType<Feature>().valueToKey(feature)),
                        granted ? QStringLiteral("granted") : QStringLiteral("denied")));
    }

    QStringList calls;          ///< Every call, in order.
    QString url;                ///< What locationURL reports.
    QString name;               ///< What locationName reports.
    bool canGoBack = false;     ///< Whether goBack succeeds.
    bool canGoForward = false;  ///< Whether goForward succeeds.
    bool acceptsTargets = true; ///< Whether navigate accepts its target.
    qreal zoom = 1.0;           ///< What zoomFactor reports.

private:
    bool record(const QString &call)
    {
        calls.append(call);
        return acceptsTargets;
    }
};

/*
 * Translates page permission requests between the engine's feature enum and the WebView port's.
 * Known features are re-emitted as requested or canceled signals and unknown ones are refused at
 * once. answer() maps the port feature back to set the engine's permission.
 */
#include "engine/enginepermissions.h"

#include "engine/enginelog.h"

#include <QWebEnginePage>

#include <algorithm>
#include <optional>

namespace {

struct FeaturePair
{
    QWebEnginePage::Feature engine;
    WebView::Feature port;
};

// One row per feature the port knows; both lookups scan this table, so the user is asked only
// about a feature listed here.
constexpr FeaturePair Features[] = {
    {QWebEnginePage::Notifications, WebView::Notifications},
    {QWebEnginePage::Geolocation, WebView::Location},
    {QWebEnginePage::MediaVideoCapture, WebView::Camera},
    {QWebEnginePage::MediaAudioCapture, WebView::Microphone},
    {QWebEnginePage::MediaAudioVideoCapture, WebView::CameraAndMicrophone},
    {QWebEnginePage::DesktopVideoCapture, WebView::Screen},
    {QWebEnginePage::DesktopAudioVideoCapture, WebView::ScreenAndSound},
    {QWebEnginePage::MouseLock, WebView::PointerLock},
};

// A linear scan that gives nullopt for any engine feature not in the table.
std::optional<WebView::Feature> portFeature(QWebEnginePage::Feature feature)
{
    const auto *pair = std::find_if(std::begin(Features), std::end(Features),
                                    [feature](const FeaturePair &p) { return p.engine == feature; });
    if (pair == std::end(Features))
        return std::nullopt;
    return pair->port;
}

// Reverse lookup: the first row whose port feature matches.
QWebEnginePage::Feature engineFeature(WebView::Feature feature)
{
    return std::find_if(std::begin(Features), std::end(Features),
                        [feature](const FeaturePair &p) { return p.port == feature; })
        ->engine;
}

} // namespace

EnginePermissions::EnginePermissions(QWebEnginePage *page, QObject *parent)
    : QObject(parent)
    , m_page(page)
{
    connect(page, &QWebEnginePage::featurePermissionRequested, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                if (const auto asked = portFeature(feature)) {
                    emit requested(origin, *asked);
                    return;
                }
                // A feature nobody can be asked about is refused, not left waiting.
                qCInfo(lcEngine, "refused a page's request for feature %d, which the browser does not know",
                       int(feature));
                m_page->setFeaturePermission(origin, feature, QWebEnginePage::PermissionDeniedByUser);
            });
    // Cancellations of unknown features are dropped, because those requests were already refused.
    connect(page, &QWebEnginePage::featurePermissionRequestCanceled, this,
            [this](const QUrl &origin, QWebEnginePage::Feature feature) {
                if (const auto asked = portFeature(feature))
                    emit canceled(origin, *asked);
            });
}

void EnginePermissions::answer(const QUrl &origin, WebView::Feature feature, bool granted)
{
    // Whether granted or denied, the answer is recorded as the user's.
    m_page->setFeaturePermission(origin, engineFeature(feature),
                                 granted ? QWebEnginePage::PermissionGrantedByUser
                                         : QWebEnginePage::PermissionDeniedByUser);
}

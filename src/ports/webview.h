#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWidget>

/// The embedded web view as the window sees it: the operations the handlers
/// use and the events they follow. The real adapter wraps Qt WebEngine;
/// tests plug in a fake. Focus, visibility and size are the QWidget's own.
class WebView : public QWidget
{
    Q_OBJECT
public:
    /// Command ids of execWB.
    enum Command { SaveAs = 4, Print = 6, PrintPreview = 7 };
    /// Command ids of commandStateChange.
    enum StateCommand { NavigateForward = 1, NavigateBack = 2 };
    /// What a page may ask the user to let it use.
    enum Feature {
        Notifications,
        Location,
        Camera,
        Microphone,
        CameraAndMicrophone,
        Screen,
        ScreenAndSound,
        PointerLock,
    };
    Q_ENUM(Feature)

    using QWidget::QWidget;
    ~WebView() override = default;

    /// Starts loading target (an address, a local path or any typed text).
    /// Returns false only when the view refuses the target outright.
    virtual bool navigate(const QString &target) = 0;
    /// Opens the shell folder named by an item-ID list.
    virtual bool navigate2(const QByteArray &itemIdList) = 0;
    /// Goes one page back; false when there is no earlier page.
    virtual bool goBack() = 0;
    /// Goes one page forward; false when there is no later page.
    virtual bool goForward() = 0;
    /// Stops the current load.
    virtual void stop() = 0;
    /// Reloads the current page.
    virtual void refresh() = 0;
    /// Reloads the current page with everything fetched afresh, not from the cache.
    virtual void reloadBypassingCache() = 0;
    /// Runs the view's own save-as, print or print preview on the current page.
    virtual bool execWB(Command command, int option) = 0;
    /// The current page's address as text.
    virtual QString locationURL() const = 0;
    /// The current page's name (normally its title).
    virtual QString locationName() const = 0;
    /// The view's automation object, handed to the toolbar companion.
    virtual QObject *application() = 0;
    /// Highlights every match of text on the page and moves to the next
    /// match (the previous one when backward); answered by findResult.
    virtual void findText(const QString &text, bool backward) = 0;
    /// Clears the highlights of the last find.
    virtual void stopFinding() = 0;
    /// The page's zoom, 1.0 being 100 %.
    virtual qreal zoomFactor() const = 0;
    /// Zooms the page; the view keeps the factor across its navigations.
    virtual void setZoomFactor(qreal factor) = 0;
    /// Ends the process of the page on display, for a page that no longer
    /// answers; the view then shows that the page stopped (pageStopped).
    virtual void stopPage() = 0;
    /// Ends the page's full screen; answered by fullScreenChange(false).
    virtual void exitFullScreen() = 0;
    /// Answers the page of origin that asked for feature; the answer holds
    /// until the page asks again.
    virtual void setPermission(const QUrl &origin, WebView::Feature feature, bool granted) = 0;

signals:
    void statusTextChange(const QString &text);
    void commandStateChange(int command, bool enabled);
    void downloadBegin();
    void downloadComplete();
    void navigateComplete2(const QString &url);
    void documentComplete(const QString &url);
    /// The page's name changed: when it became known while loading, or later,
    /// when a script set it.
    void titleChange(const QString &title);
    /// A find ended on match active (1-based, 0 when none) of total matches.
    void findResult(int active, int total);
    /// The user asked the page's context menu to find in the page.
    void findRequested();
    /// The page asked for a new window at address that no user action
    /// started, and none was opened.
    void popupBlocked(const QString &address);
    /// The page asked to close the window that a page opened it in
    /// (window.close()).
    void closeRequested();
    /// The page on display has not answered for a while; raised again after
    /// each further while of silence.
    void pageUnresponsive();
    /// The page that did not answer answers again, or another page took its place.
    void pageResponsive();
    /// The page's process ended (it crashed, was killed, or stopPage ended
    /// it): reason says so in a sentence, and the view shows a page saying
    /// the same, from which it can be reloaded.
    void pageStopped(const QString &reason);
    /// The page went full screen after a user's action (on), or left it, by
    /// itself or through exitFullScreen().
    void fullScreenChange(bool on);
    /// A page of origin asks to use feature; answered by setPermission.
    void permissionRequested(const QUrl &origin, WebView::Feature feature);
    /// The page of origin no longer waits for an answer about feature.
    void permissionRequestCanceled(const QUrl &origin, WebView::Feature feature);
    /// A page came from host over a connection whose certificate is not
    /// trusted, which the user chose to continue to: raised each time such
    /// a page has loaded, a reload included.
    void untrustedPageShown(const QString &host);
    /// A page that is not one whose certificate is untrusted took the place
    /// of one that is.
    void untrustedPageLeft();
};

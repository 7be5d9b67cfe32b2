#pragma once

#include "ports/webview.h"

#include <chrono>
#include <functional>

class Dialogs;
class EnginePermissions;
class PageDocument;
class PageTrouble;
class PageWatchdog;
class QWebEngineNewWindowRequest;
class QWebEngineView;
class WebProfile;

/// The web view on Qt WebEngine; the only code that knows the engine.
///
/// How the engine's signals raise the events:
/// - linkHovered(url) raises statusTextChange(url): the address of the link
///   under the pointer, and "" when it leaves (also on every commit).
/// - loadStarted raises downloadBegin.
/// - urlChanged raises navigateComplete2. For a navigation started here it
///   fires at once with the new address; for link clicks, back and forward it
///   fires at commit, when the page's address changes.
/// - titleChanged raises titleChange: the page's name became known while
///   loading, or a script set it later. Only the caption follows it, never
///   the address box, where the user may be typing.
/// - loadFinished(ok or not) raises downloadComplete, then documentComplete.
///   A page with frames loads as one unit, so both come once per page.
/// - The page's Back and Forward actions becoming enabled or disabled raise
///   commandStateChange with NavigateBack or NavigateForward and the new
///   state; goBack() and goForward() fail exactly when their action is off.
///
/// findTextFinished raises findResult with the active match and the count;
/// the page's context menu carries "Find in page…", which raises
/// findRequested.
///
/// A page that asks for a new window (a link with target=_blank, "Open link
/// in new window", window.open) gets one from the window factory when a user
/// action started the request: a main window, or a pop-up window for a
/// window.open with window features. The new view adopts the request, so the
/// page keeps window.opener. The engine refuses a request that no user
/// action started before it gets here (window.open gives the page null,
/// and nothing is raised); one that gets here all the same raises
/// popupBlocked, as does every request while there is no factory.
/// window.close() raises closeRequested only in a view that a page opened:
/// a page the user opened cannot close the user's window.
///
/// A page that cannot be shown (a bad certificate, a process that ended)
/// gets a stand-in page of the program's own (PageTrouble); a page whose
/// certificate the user chose to pass raises untrustedPageShown at each
/// load, and untrustedPageLeft once another page took its place. While a
/// stand-in is up, the address events and locationURL() give the address
/// the user asked for, never the stand-in's own. A process that ended
/// raises pageStopped once its stand-in has loaded, after documentComplete;
/// refresh() then reloads the page that stopped. A page that stops answering raises
/// pageUnresponsive (PageWatchdog), and pageResponsive when it answers
/// again or another load begins.
/// A page's full-screen request, which the engine lets through only after a
/// user's action (a click on a video's full-screen button), is accepted and
/// raises fullScreenChange; so does the page leaving full screen.
/// Permission requests go through EnginePermissions; sign-in requests ask
/// through the dialogs (PageSignIn), and so do downloads (PageDownloads).
class EngineWebView : public WebView
{
    Q_OBJECT
public:
    /// The kinds of window a page asks for.
    enum class WindowKind { Main, Popup };
    /// Builds and shows a window of kind for the page of opener, sized for
    /// a page asking for geometry (empty when it asks for none), and returns
    /// its view; null when none can be opened. The view must show its pages
    /// in the same profile as opener.
    using WindowFactory =
        std::function<EngineWebView *(EngineWebView *opener, WindowKind kind, const QRect &geometry)>;

    /// A view showing its pages in profile (which must outlive it), whose
    /// save, print and downloads ask through dialogs; without dialogs it has
    /// no document commands and takes no downloads.
    explicit EngineWebView(WebProfile *profile, Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
    ~EngineWebView() override;

    bool navigate(const QString &target) override;
    bool navigate2(const QByteArray &itemIdList) override;
    bool goBack() override;
    bool goForward() override;
    void stop() override;
    void refresh() override;
    void reloadBypassingCache() override;
    bool execWB(Command command, int option) override;
    QString locationURL() const override;
    QString locationName() const override;
    QObject *application() override;
    void findText(const QString &text, bool backward) override;
    void stopFinding() override;
    qreal zoomFactor() const override;
    void setZoomFactor(qreal factor) override;
    void stopPage() override;

    /// How long the page may stay silent before pageUnresponsive; tests
    /// shorten it.
    void setUnresponsiveTimeout(std::chrono::milliseconds timeout);
    void exitFullScreen() override;
    void setPermission(const QUrl &origin, Feature feature, bool granted) override;

    /// The engine's view, for the document commands and for tests.
    QWebEngineView *engineView() const { return m_view; }
    /// Save, print and preview of the page; null without dialogs.
    PageDocument *document() const { return m_document; }
    /// Where the windows that pages ask for come from.
    void setWindowFactory(WindowFactory factory) { m_windowFactory = std::move(factory); }

private:
    void followCommandState(int webAction, StateCommand command);
    void showContextMenu(const QPoint &position);
    void openRequestedWindow(QWebEngineNewWindowRequest &request);

    QWebEngineView *m_view;
    PageDocument *m_document = nullptr;
    EnginePermissions *m_permissions;
    PageTrouble *m_trouble;
    PageWatchdog *m_watchdog;
    WindowFactory m_windowFactory;
    bool m_openedByPage = false;
};

#pragma once

#include "ports/webview.h"

class Dialogs;
class EnginePermissions;
class PageDocument;
class QWebEngineProfile;
class QWebEngineView;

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
/// A page's full-screen request, which the engine lets through only after a
/// user's action (a click on a video's full-screen button), is accepted and
/// raises fullScreenChange; so does the page leaving full screen.
/// Permission requests go through EnginePermissions; sign-in requests ask
/// through the dialogs (PageSignIn).
///
/// A page that asks for a new window (a link with target=_blank,
/// window.open) is opened in this view: the browser has one view.
class EngineWebView : public WebView
{
    Q_OBJECT
public:
    /// A view showing its pages in profile (which must outlive it), whose
    /// save, print and downloads ask through dialogs; without dialogs it has
    /// no document commands and takes no downloads.
    explicit EngineWebView(QWebEngineProfile *profile, Dialogs *dialogs = nullptr, QWidget *parent = nullptr);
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
    void exitFullScreen() override;
    void setPermission(const QUrl &origin, Feature feature, bool granted) override;

    /// The engine's view, for the document commands and for tests.
    QWebEngineView *engineView() const { return m_view; }
    /// Save, print and preview of the page; null without dialogs.
    PageDocument *document() const { return m_document; }

private:
    void followCommandState(int webAction, StateCommand command);
    void showContextMenu(const QPoint &position);

    QWebEngineView *m_view;
    PageDocument *m_document;
    EnginePermissions *m_permissions;
};

#pragma once

#include "browser/webview.h"

class PageDocument;
class QWebEngineView;

/// The web view on Qt WebEngine; the only code that knows the engine.
///
/// How the engine's signals raise the six events:
/// - linkHovered(url) raises statusTextChange(url): the address of the link
///   under the pointer, and "" when it leaves (also on every commit).
/// - loadStarted raises downloadBegin.
/// - urlChanged raises navigateComplete2. For a navigation started here it
///   fires at once with the new address; for link clicks, back and forward it
///   fires at commit, when the page's address changes.
/// - titleChanged raises documentComplete: the page's name became known or
///   changed (a script may set it after the load), and documentComplete writes
///   exactly the two displays that carry it, the caption and the address box.
/// - loadFinished(ok or not) raises downloadComplete, then documentComplete.
///   A page with frames loads as one unit, so both come once per page.
/// - A change of history().canGoBack() or canGoForward(), looked at whenever
///   the address, title or load state changes, raises commandStateChange with
///   NavigateBack or NavigateForward and the new state.
class EngineWebView : public WebView
{
    Q_OBJECT
public:
    explicit EngineWebView(QWidget *parent = nullptr);
    ~EngineWebView() override;

    bool navigate(const QString &target) override;
    bool navigate2(const QByteArray &itemIdList) override;
    bool goBack() override;
    bool goForward() override;
    void stop() override;
    void refresh() override;
    bool execWB(Command command, int option) override;
    QString locationURL() const override;
    QString locationName() const override;
    QObject *application() override;

    /// The engine's view, for the document commands and for tests.
    QWebEngineView *engineView() const { return m_view; }

private:
    void checkCommandStates();

    QWebEngineView *m_view;
    PageDocument *m_document;
    bool m_canGoBack = false;
    bool m_canGoForward = false;
};

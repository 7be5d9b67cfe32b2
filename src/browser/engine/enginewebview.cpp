/*
 * Wraps a QWebEngineView in the WebView interface. The constructor fills the widget with the
 * engine's view and turns the engine's signals into WebView events. The navigation methods pass
 * straight to the view, and execWB hands document commands to a PageDocument made on the view.
 * checkCommandStates keeps the last back and forward states in m_canGoBack and m_canGoForward, so
 * every handler can call it and only real changes are announced.
 */
#include "browser/engine/enginewebview.h"

#include "browser/engine/makersite.h"
#include "browser/engine/pagedocument.h"
#include "shell/itemidlist.h"

#include <QDir>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineView>

EngineWebView::EngineWebView(QWidget *parent)
    : WebView(parent)
    , m_view(new QWebEngineView(this))
    , m_document(new PageDocument(m_view))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    // Focus given to this wrapper goes on to the engine's view, so keys reach the page.
    setFocusProxy(m_view);
    MakerSite::install(m_view->page()->profile());

    connect(m_view, &QWebEngineView::loadStarted, this, [this] {
        emit downloadBegin();
        checkCommandStates();
    });
    connect(m_view, &QWebEngineView::urlChanged, this, [this](const QUrl &url) {
        emit navigateComplete2(url.toString());
        checkCommandStates();
    });
    connect(m_view, &QWebEngineView::titleChanged, this, [this] {
        emit documentComplete(locationURL());
        checkCommandStates();
    });
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        emit downloadComplete();
        emit documentComplete(locationURL());
        checkCommandStates();
    });
    connect(m_view->page(), &QWebEnginePage::linkHovered, this, &WebView::statusTextChange);
}

EngineWebView::~EngineWebView() = default;

bool EngineWebView::navigate(const QString &target)
{
    // Typed text becomes a URL as a browser's address bar makes it; local
    // paths resolve against the working folder.
    const QUrl url = QUrl::fromUserInput(target, QDir::currentPath());
    // Text that makes no address shows a page saying so, never nothing.
    m_view->setUrl(url.isValid() && !url.isEmpty() ? url : MakerSite::cannotOpenUrl(target));
    // Always true: text that makes no address still navigates, to the cannot-open page.
    return true;
}

bool EngineWebView::navigate2(const QByteArray &itemIdList)
{
    const QString path = ItemIdList::toPath(itemIdList);
    // An item list with no file-system path cannot be shown, so nothing is loaded.
    if (path.isEmpty())
        return false;
    m_view->setUrl(QUrl::fromLocalFile(path));
    return true;
}

bool EngineWebView::goBack()
{
    if (!m_view->history()->canGoBack())
        return false;
    m_view->back();
    return true;
}

bool EngineWebView::goForward()
{
    if (!m_view->history()->canGoForward())
        return false;
    m_view->forward();
    return true;
}

void EngineWebView::stop()
{
    m_view->stop();
}

void EngineWebView::refresh()
{
    m_view->reload();
}

// The option argument is ignored, and any other command value returns false.
bool EngineWebView::execWB(Command command, int)
{
    // Every option shows the command's own dialog, as the default one does.
    switch (command) {
    case SaveAs:
        return m_document->saveAs();
    case Print:
        return m_document->print();
    case PrintPreview:
        return m_document->printPreview();
    }
    return false;
}

QString EngineWebView::locationURL() const
{
    return m_view->url().toString();
}

QString EngineWebView::locationName() const
{
    return m_view->title();
}

QObject *EngineWebView::application()
{
    return m_view->page();
}

void EngineWebView::checkCommandStates()
{
    const bool canGoBack = m_view->history()->canGoBack();
    const bool canGoForward = m_view->history()->canGoForward();
    // Both fields start false, so the first page that gains a back entry raises NavigateBack with
    // true. Repeated signals with an unchanged state raise nothing.
    if (canGoBack != m_canGoBack) {
        m_canGoBack = canGoBack;
        emit commandStateChange(NavigateBack, canGoBack);
    }
    if (canGoForward != m_canGoForward) {
        m_canGoForward = canGoForward;
        emit commandStateChange(NavigateForward, canGoForward);
    }
}

#include "engine/enginewebview.h"

#include "engine/enginelog.h"
#include "engine/enginepermissions.h"
#include "engine/pagedocument.h"
#include "engine/pagedownloads.h"
#include "engine/pagetrouble.h"
#include "engine/pagewatchdog.h"
#include "engine/pagesignin.h"
#include "engine/webprofile.h"
#include "enginepure/siteaddresses.h"
#include "enginepure/typedaddress.h"
#include "shell/favouritesfolder.h"
#include "shell/itemidlist.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineFindTextResult>
#include <QWebEngineFullScreenRequest>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

/// An engine view on a page of profile. The page is set before anything asks
/// the view for one, which would make it a page of the default profile.
QWebEngineView *viewOn(QWebEngineProfile *profile, QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setPage(new QWebEnginePage(profile, view));
    return view;
}

} // namespace

EngineWebView::EngineWebView(WebProfile *profile, Dialogs *dialogs, QWidget *parent)
    : WebView(parent)
    , m_view(viewOn(profile->profile(), this))
    , m_permissions(new EnginePermissions(m_view->page(), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);
    if (dialogs) {
        auto *downloads = new PageDownloads(m_view->page(), dialogs, this);
        connect(downloads, &PageDownloads::statusTextChanged, this, &WebView::statusTextChange);
        m_document = new PageDocument(m_view, dialogs, downloads);
    }

    m_trouble = new PageTrouble(m_view, profile->standIns(), profile->certificateExceptions());
    m_watchdog = new PageWatchdog(m_view);
    connect(m_trouble, &PageTrouble::pageStopped, this, &WebView::pageStopped);
    connect(m_trouble, &PageTrouble::untrustedPageShown, this, &WebView::untrustedPageShown);
    connect(m_trouble, &PageTrouble::untrustedPageLeft, this, &WebView::untrustedPageLeft);
    connect(m_watchdog, &PageWatchdog::unresponsive, this, &WebView::pageUnresponsive);
    connect(m_watchdog, &PageWatchdog::responsive, this, &WebView::pageResponsive);

    connect(m_view, &QWebEngineView::loadStarted, this, &WebView::downloadBegin);
    connect(m_view, &QWebEngineView::urlChanged, this,
            [this](const QUrl &url) { emit navigateComplete2(m_trouble->shownAddress(url).toString()); });
    connect(m_view, &QWebEngineView::titleChanged, this, &WebView::titleChange);
    connect(m_view, &QWebEngineView::loadFinished, this, [this] {
        emit downloadComplete();
        emit documentComplete(locationURL());
        // After the page events, which write the address into the status bar.
        m_trouble->loadFinished();
    });
    QWebEnginePage *page = m_view->page();
    connect(page, &QWebEnginePage::linkHovered, this, &WebView::statusTextChange);
    connect(page, &QWebEnginePage::newWindowRequested, this, &EngineWebView::openRequestedWindow);
    connect(page, &QWebEnginePage::windowCloseRequested, this, [this] {
        if (m_openedByPage)
            emit closeRequested();
        else
            qCDebug(lcEngine, "a page the user opened asked to close its window");
    });
    // A window.open that no user action started gets null, as in other
    // browsers, so that the page can tell its window was blocked. The
    // engine then drops the request without a word (no newWindowRequested).
    m_view->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    // Off by default, which greys out a video's full-screen button.
    m_view->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    connect(page, &QWebEnginePage::fullScreenRequested, this, [this](QWebEngineFullScreenRequest request) {
        request.accept();
        emit fullScreenChange(request.toggleOn());
    });
    connect(m_permissions, &EnginePermissions::requested, this, &WebView::permissionRequested);
    connect(m_permissions, &EnginePermissions::canceled, this, &WebView::permissionRequestCanceled);
    new PageSignIn(page, dialogs, this);
    connect(page, &QWebEnginePage::findTextFinished, this, [this](const QWebEngineFindTextResult &result) {
        emit findResult(result.activeMatch(), result.numberOfMatches());
    });
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, &EngineWebView::showContextMenu);
    followCommandState(QWebEnginePage::Back, NavigateBack);
    followCommandState(QWebEnginePage::Forward, NavigateForward);
}

EngineWebView::~EngineWebView()
{
    // The page may still signal while the view goes down, when these
    // helpers would start a navigation on it.
    delete m_trouble;
    delete m_watchdog;
}

bool EngineWebView::navigate(const QString &target)
{
    // Local paths resolve against the working folder.
    m_view->setUrl(urlForTypedText(target, QDir::currentPath()));
    return true;
}

bool EngineWebView::navigate2(const QByteArray &itemIdList)
{
    const QString path = ItemIdList::toPath(itemIdList);
    if (path.isEmpty()) {
        qCWarning(lcEngine, "the item-ID list of %lld bytes names no folder", qlonglong(itemIdList.size()));
        return false;
    }
    // The folder is shown as a page of the program's own built from its
    // shortcut files, never as the raw files. Its address is the program's
    // favourites page (which shows the user's folder when reloaded): with
    // the folder's file: address it would be local content, whose links to
    // web sites the engine refuses, and with none the whole page would show
    // in the address box as a data: address. Every link on it is absolute.
    const QByteArray html = FavouritesFolder::listingHtml(path, FavouritesFolder::read(path)).toUtf8();
    // The engine loads the content as a data: address and shows nothing at
    // all when that exceeds its 2 MB limit: refuse such a folder instead.
    constexpr qsizetype MaxDataAddress = 2 * 1024 * 1024 - 64;
    if (html.toPercentEncoding().size() > MaxDataAddress) {
        // The user is told only that the folder cannot be shown.
        qCWarning(lcEngine, "the listing of %s is too large to show", qUtf8Printable(path));
        return false;
    }
    m_view->setContent(html, QStringLiteral("text/html;charset=UTF-8"), MakerSite::favouritesUrl());
    return true;
}

bool EngineWebView::goBack()
{
    // The engine ignores a move with nowhere to go without a word; its
    // action knows beforehand.
    QAction *back = m_view->pageAction(QWebEnginePage::Back);
    if (!back->isEnabled())
        return false;
    back->trigger();
    return true;
}

bool EngineWebView::goForward()
{
    QAction *forward = m_view->pageAction(QWebEnginePage::Forward);
    if (!forward->isEnabled())
        return false;
    forward->trigger();
    return true;
}

void EngineWebView::stop()
{
    m_view->stop();
}

void EngineWebView::refresh()
{
    if (!m_trouble->reloadStoppedPage())
        m_view->reload();
}

void EngineWebView::reloadBypassingCache()
{
    if (!m_trouble->reloadStoppedPage())
        m_view->triggerPageAction(QWebEnginePage::ReloadAndBypassCache);
}

bool EngineWebView::execWB(Command command, int)
{
    // Every option shows the command's own dialog, as the default one does.
    if (!m_document) {
        qCWarning(lcEngine, "a view without dialogs cannot save or print");
        return false;
    }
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
    return m_trouble->shownAddress(m_view->url()).toString();
}

QString EngineWebView::locationName() const
{
    return m_view->title();
}

QObject *EngineWebView::application()
{
    return m_view->page();
}

void EngineWebView::findText(const QString &text, bool backward)
{
    m_view->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags());
}

void EngineWebView::stopFinding()
{
    // An empty search clears the highlights.
    m_view->findText(QString());
}

qreal EngineWebView::zoomFactor() const
{
    return m_view->zoomFactor();
}

void EngineWebView::setZoomFactor(qreal factor)
{
    m_view->setZoomFactor(factor);
}

void EngineWebView::openRequestedWindow(QWebEngineNewWindowRequest &request)
{
    const QString address = request.requestedUrl().toString();
    if (!request.isUserInitiated() || !m_windowFactory) {
        emit popupBlocked(address);
        return;
    }
    // A tab is a window here; only a window.open with window features is
    // a pop-up.
    const bool popup = request.destination() == QWebEngineNewWindowRequest::InNewDialog;
    EngineWebView *opened = m_windowFactory(this, popup ? WindowKind::Popup : WindowKind::Main,
                                            popup ? request.requestedGeometry() : QRect());
    if (!opened) {
        qCWarning(lcEngine, "no window could be opened for %s", qUtf8Printable(address));
        emit popupBlocked(address);
        return;
    }
    opened->m_openedByPage = true;
    // Adopting the request, rather than loading its address, keeps the
    // page's window.opener.
    request.openIn(opened->m_view->page());
}

void EngineWebView::stopPage()
{
    m_trouble->stopPage();
}

void EngineWebView::setUnresponsiveTimeout(std::chrono::milliseconds timeout)
{
    m_watchdog->setTimeout(timeout);
}

void EngineWebView::exitFullScreen()
{
    m_view->triggerPageAction(QWebEnginePage::ExitFullScreen);
}

void EngineWebView::setPermission(const QUrl &origin, Feature feature, bool granted)
{
    m_permissions->answer(origin, feature, granted);
}

void EngineWebView::showContextMenu(const QPoint &position)
{
    // The engine's own menu for what was clicked, without its tab items
    // (the browser has windows, not tabs), and finding in the page.
    QMenu *menu = m_view->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->removeAction(m_view->pageAction(QWebEnginePage::OpenLinkInNewTab));
    menu->addSeparator();
    menu->addAction(tr("Find in page…"), this, &WebView::findRequested);
    menu->popup(m_view->mapToGlobal(position));
}

void EngineWebView::followCommandState(int webAction, StateCommand command)
{
    // changed also fires for the action's text and icon; only a change of
    // its state is an event.
    QAction *action = m_view->pageAction(QWebEnginePage::WebAction(webAction));
    connect(action, &QAction::changed, this, [this, action, command, enabled = action->isEnabled()]() mutable {
        if (action->isEnabled() == enabled)
            return;
        enabled = action->isEnabled();
        emit commandStateChange(command, enabled);
    });
}

/*
 * Turns the web view's signals into writes on the window caption, the address box and status
 * panels 1 and 2. Navigation and document completion both rewrite the caption and the address box.
 * The start and end of a load set m_loading, which decides whether a blocked pop-up notice shows
 * at once or waits in m_pendingNotice until the load's own end has written the panel.
 */
#include "browser/pageevents.h"

#include "browser/addressboxedit.h"
#include "ports/webview.h"

#include <QLabel>

#include <utility>

PageEvents::PageEvents(const BrowserControls &controls, AddressBoxEdit *addressEdit, QWidget *window,
                       QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_addressEdit(addressEdit)
    , m_window(window)
{
    WebView *view = m_controls.WebBrowser1;
    connect(view, &WebView::statusTextChange, this, &PageEvents::WebBrowser1_StatusTextChange);
    connect(view, &WebView::commandStateChange, this, &PageEvents::WebBrowser1_CommandStateChange);
    connect(view, &WebView::downloadBegin, this, &PageEvents::WebBrowser1_DownloadBegin);
    connect(view, &WebView::downloadComplete, this, &PageEvents::WebBrowser1_DownloadComplete);
    connect(view, &WebView::navigateComplete2, this, &PageEvents::WebBrowser1_NavigateComplete2);
    connect(view, &WebView::documentComplete, this, &PageEvents::WebBrowser1_DocumentComplete);
    connect(view, &WebView::titleChange, this, &PageEvents::WebBrowser1_TitleChange);
    connect(view, &WebView::popupBlocked, this, &PageEvents::showBlockedPopup);
    connect(view, &WebView::pageStopped, this, &PageEvents::showPageStopped);
}

void PageEvents::WebBrowser1_StatusTextChange(const QString &text)
{
    // Panel 2 takes the page's status text as it is, until a load handler or a notice writes over
    // it.
    m_controls.panel(2)->setText(text);
}

void PageEvents::WebBrowser1_CommandStateChange()
{
    writeAddressBox();
}

void PageEvents::WebBrowser1_DownloadBegin()
{
    // While this is set, showBlockedPopup holds its notice back, so the address written when the
    // download completes cannot overwrite it.
    m_loading = true;
    m_controls.panel(1)->setText(tr("Getting Page..."));
    m_controls.panel(2)->setText(tr("Brawlscope is sending packets..."));
}

void PageEvents::WebBrowser1_DownloadComplete()
{
    m_loading = false;
    m_controls.panel(1)->setText(tr("Got it"));
    m_controls.panel(2)->setText(m_controls.WebBrowser1->locationURL());
    // The held notice goes in after the address, and std::exchange empties m_pendingNotice so the
    // notice is shown only once.
    if (!m_pendingNotice.isEmpty())
        m_controls.panel(2)->setText(std::exchange(m_pendingNotice, QString()));
}

void PageEvents::showBlockedPopup(const QString &address)
{
    const QString notice = tr("Pop-up blocked: %1").arg(address);
    if (m_loading)
        m_pendingNotice = notice;
    else
        m_controls.panel(2)->setText(notice);
}

void PageEvents::WebBrowser1_NavigateComplete2()
{
    writeCaption();
    // Panel 2 shows the new address once navigation completes, and the address box then follows
    // through writeAddressBox.
    m_controls.panel(2)->setText(m_controls.WebBrowser1->locationURL());
    writeAddressBox();
}

void PageEvents::WebBrowser1_DocumentComplete()
{
    writeAddressBox();
    writeCaption();
}

void PageEvents::WebBrowser1_TitleChange()
{
    writeCaption();
}

void PageEvents::showPageStopped(const QString &reason)
{
    m_controls.panel(2)->setText(reason);
}

void PageEvents::writeCaption()
{
    // "[*]" in a title would otherwise be taken as Qt's modified marker.
    QString name = m_controls.WebBrowser1->locationName();
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    m_window->setWindowTitle(tr("Brawlscope - %1").arg(name));
}

void PageEvents::writeAddressBox()
{
    // Only the view's current URL is passed here; how it meets the user's typing is left to the
    // address edit.
    m_addressEdit->showPageAddress(m_controls.WebBrowser1->locationURL());
}

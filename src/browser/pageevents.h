#pragma once

#include "browser/browsercontrols.h"

#include <QObject>

class AddressBoxEdit;

/// Follows the web view: its events rewrite the window caption, the address
/// box and the first two status panels, whoever started the load.
class PageEvents : public QObject
{
    Q_OBJECT
public:
    /// Listens to controls.WebBrowser1 and writes into window's caption;
    /// the address box is written through addressEdit, which keeps the
    /// user's typing.
    PageEvents(const BrowserControls &controls, AddressBoxEdit *addressEdit, QWidget *window, QObject *parent);

    void WebBrowser1_StatusTextChange(const QString &text);
    void WebBrowser1_CommandStateChange();
    void WebBrowser1_DownloadBegin();
    void WebBrowser1_DownloadComplete();
    void WebBrowser1_NavigateComplete2();
    void WebBrowser1_DocumentComplete();
    /// A title set after the load reaches the caption only: the user may be
    /// typing in the address box.
    void WebBrowser1_TitleChange();
    /// Says in status panel 2 that the page's request for a window at
    /// address was blocked. During a load the notice follows the load's
    /// own writing of the panel, which would otherwise wipe it at once.
    void showBlockedPopup(const QString &address);
    /// The page's process ended: the status text says how.
    void showPageStopped(const QString &reason);

private:
    void writeCaption();
    void writeAddressBox();

    BrowserControls m_controls;
    AddressBoxEdit *m_addressEdit;
    QWidget *m_window;
    bool m_loading = false;
    QString m_pendingNotice; ///< A notice held back until the load ends.
};

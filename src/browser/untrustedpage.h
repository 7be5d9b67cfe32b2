#pragma once

#include <QObject>

class PageBar;
class WebView;

/// Says in the page bar, while the page on display came over a connection
/// whose certificate is not trusted (the user chose to continue to its
/// host), that it did. The notice has no button but the bar's ×; closed,
/// it comes back the next time such a page loads, a reload included.
class UntrustedPage : public QObject
{
    Q_OBJECT
public:
    UntrustedPage(WebView *view, PageBar *bar, QObject *parent);
};

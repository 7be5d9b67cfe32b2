#pragma once

#include <QObject>

class PageBar;
class WebView;

/// Asks in the page bar what to do about a page that no longer answers:
/// "Wait" closes the question until the page has been silent for another
/// while; "Stop page" ends the page, which then says that it stopped. The
/// question goes by itself when the page answers again or stops.
class UnresponsivePage : public QObject
{
    Q_OBJECT
public:
    UnresponsivePage(WebView *view, PageBar *bar, QObject *parent);

private:
    void ask();
    void withdraw();

    WebView *m_view;
    PageBar *m_bar;
};

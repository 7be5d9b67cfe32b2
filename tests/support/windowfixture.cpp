#include "windowfixture.h"

#include <QTest>

WindowFixture::WindowFixture()
    : store(dir.filePath(QStringLiteral("Brawlscope/Brawlscope.ini")))
{
}

WindowFixture::~WindowFixture() = default;

frmBrowser &WindowFixture::create(WebView *webView)
{
    if (!webView)
        webView = view = new FakeWebView;
    window = std::make_unique<frmBrowser>(BrowserPorts{webView, &store, &dialogs, &companion});
    return *window;
}

frmBrowser &WindowFixture::show(WebView *webView)
{
    create(webView);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("main window was not exposed");
    return *window;
}

#include "windowfixture.h"

#include "expectedengines.h"

#include <QAction>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>

namespace {

/// A name missing from the menu tree gives an inert item and a warning, and
/// the test would pass on a handler that does nothing: make it fail instead.
void failOnMissingMenuItems()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^no menu item named ")));
}

} // namespace

QStringList checkedEngineItems(const frmBrowser &window)
{
    QStringList checked;
    for (const ExpectedEngine &engine : expectedEngines()) {
        if (!engine.menuItem.isEmpty() && window.menus().action(engine.menuItem)->isChecked())
            checked.append(engine.menuItem);
    }
    return checked;
}

WindowFixture::WindowFixture()
    : store(dir.filePath(QStringLiteral("Brawlscope/Brawlscope.ini")))
{
    failOnMissingMenuItems();
}

WindowFixture::~WindowFixture() = default;

frmBrowser &WindowFixture::create(WebView *webView)
{
    if (!webView)
        webView = view = new FakeWebView;
    window = std::make_unique<frmBrowser>(BrowserPorts{webView, &store, &dialogs, &companion, &shell});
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

HandlerFixture::HandlerFixture(const QHash<QString, QString> &seed)
    : view(new FakeWebView)
{
    failOnMissingMenuItems();
    store.values = seed;
    window = std::make_unique<frmBrowser>(BrowserPorts{view, &store, &dialogs, &companion, &shell});
    window->show();
    // Without a window manager (a bare X server) nobody else activates it.
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("main window was not activated");
    QTRY_VERIFY(!view->calls.isEmpty()); // the home page, at first activation
    view->calls.clear();
    store.writes.clear();
}

HandlerFixture::~HandlerFixture() = default;

void HandlerFixture::choose(const QString &name) const
{
    window->menus().action(name)->trigger();
}

void HandlerFixture::press(const QString &key) const
{
    QAction *button = controls().Toolbar1->findChild<QAction *>(key, Qt::FindDirectChildrenOnly);
    QVERIFY2(button, qPrintable(key));
    button->trigger();
}

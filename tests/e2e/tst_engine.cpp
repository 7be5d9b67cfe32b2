/*
 * Drives the main window end to end on a real engine view and checks that each load updates the
 * caption, the address box and both panels. Pages are registered once on a loopback server in
 * initTestCase. init builds a fresh WindowFixture and a new EngineWebView for every test, and
 * cleanup tears them down. expectPageShown is the shared check after each navigation, going back
 * or going forward. The proxy handed to the constructor records the outside requests, so the last
 * test can require the exact address the engine asked for.
 */
#include "engine/enginewebview.h"
#include "enginetest.h"
#include "expectedengines.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

/// The main window on the real engine, loading pages from a loopback server.
class tst_Engine : public QObject
{
    Q_OBJECT
public:
    // Keeps the proxy without owning it; the tests only read its recorded request list.
    explicit tst_Engine(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void loadedPageFillsCaptionAddressAndPanels_data();
    void loadedPageFillsCaptionAddressAndPanels();
    void goingBackIsLikeANavigation();
    void hoveredLinkShowsInPanel2();
    void outsideHostsOnlyReachTheLoopbackProxy_data();
    void outsideHostsOnlyReachTheLoopbackProxy();

private:
    /// Navigates through the port and waits for the load to end.
    bool load(const QString &target);
    void expectPageShown(const QString &title, const QString &address);

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_Engine::initTestCase()
{
    // A failed QVERIFY in initTestCase aborts every test, since every url() below and in the tests
    // depends on the server listening.
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/first.html"), htmlPage("First fight card"));
    m_pages.setPage(QStringLiteral("/second.html"), htmlPage("Second fight card"));
    // The outer page also loads /second.html in a frame, so its row checks that the caption and
    // address still come from the outer page, not the frame.
    m_pages.setPage(QStringLiteral("/framed.html"),
                    htmlPage("Framed card", "<iframe src=\"/second.html\" width=300 height=200></iframe>"));
    // The link is a block in 60px text, so a pointer near the top left of the page lands on it.
    m_pages.setPage(QStringLiteral("/links.html"),
                    htmlPage("Links", "<a id=l href=\"/second.html\" style=\"display:block;font-size:60px\">"
                                  "Second card link</a>"));
}

void tst_Engine::init()
{
    // A new window per test keeps history from one test out of the next.
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile());
    m_fixture->show(m_view);
}

void tst_Engine::cleanup()
{
    // The fixture goes first; m_view is only cleared here and never deleted by the test, so the
    // fixture is relied on to dispose of the view.
    m_fixture.reset();
    m_view = nullptr;
}

bool tst_Engine::load(const QString &target)
{
    return loadBy(m_view, [this, &target] { m_view->navigate(target); });
}

void tst_Engine::expectPageShown(const QString &title, const QString &address)
{
    const BrowserControls &c = m_fixture->window->controls();
    // Only the caption is retried, because it may update after loadBy returns; once it matches,
    // the other controls are compared at once. For example, title "First fight card" must appear
    // as the caption "Brawlscope - First fight card".
    QTRY_COMPARE(m_fixture->window->windowTitle(), QStringLiteral("Brawlscope - ") + title);
    QCOMPARE(c.Combo1->currentText(), address);
    QCOMPARE(c.panel(1)->text(), QStringLiteral("Got it"));
    QCOMPARE(c.panel(2)->text(), address);
}

void tst_Engine::loadedPageFillsCaptionAddressAndPanels_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain page") << "/first.html" << "First fight card";
    QTest::newRow("page with an iframe") << "/framed.html" << "Framed card";
}

void tst_Engine::loadedPageFillsCaptionAddressAndPanels()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    const QString address = m_pages.url(path).toString();
    // The spy is made before loading so the downloadBegin emitted during the load is caught.
    QSignalSpy begun(m_view, &WebView::downloadBegin);
    QVERIFY(load(address));
    QVERIFY(!begun.isEmpty());
    expectPageShown(title, address);
}

void tst_Engine::goingBackIsLikeANavigation()
{
    const QString first = m_pages.url(QStringLiteral("/first.html")).toString();
    const QString second = m_pages.url(QStringLiteral("/second.html")).toString();
    // With an empty history, goBack returns false instead of navigating.
    QVERIFY(!m_view->goBack()); // nothing to go back to yet
    QVERIFY(load(first));
    QVERIFY(load(second));
    expectPageShown(QStringLiteral("Second fight card"), second);

    // The spy is created after both loads, so only state changes caused by going back are counted.
    QSignalSpy states(m_view, &WebView::commandStateChange);
    QVERIFY(loadBy(m_view, [this] { QVERIFY(m_view->goBack()); }));
    expectPageShown(QStringLiteral("First fight card"), first);
    // After going back, the first page is the oldest entry, so another goBack fails.
    QVERIFY(!m_view->goBack());
    QTRY_VERIFY(!states.isEmpty()); // forward became possible

    QVERIFY(loadBy(m_view, [this] { QVERIFY(m_view->goForward()); }));
    expectPageShown(QStringLiteral("Second fight card"), second);
    // The second page is the newest entry, so forward is refused once it is reached again.
    QVERIFY(!m_view->goForward());
}

void tst_Engine::hoveredLinkShowsInPanel2()
{
    QVERIFY(load(m_pages.url(QStringLiteral("/links.html")).toString()));
    const BrowserControls &c = m_fixture->window->controls();
    // Mouse events go to the focus proxy, the widget that receives input for the rendered page.
    QWidget *surface = m_view->engineView()->focusProxy();
    QVERIFY(surface);
    const QString link = m_pages.url(QStringLiteral("/second.html")).toString();
    // The link's text fills the top of the page; move over it until the
    // renderer has laid it out.
    int step = 0;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // Each retry moves x through 60 to 79 and back to 60 (step 20 gives 60 again) at y 30,
            // so every poll sends a fresh move event until the panel shows the link, for up to
            // 10000 ms.
            QTest::mouseMove(surface, QPoint(60 + step++ % 20, 30));
            return c.panel(2)->text() == link;
        }(),
        10000);
}

void tst_Engine::outsideHostsOnlyReachTheLoopbackProxy_data()
{
    QTest::addColumn<QString>("engineItem"); // chosen before searching for "ufc"; "" opens the address itself
    QTest::addColumn<QString>("address");    // what the proxy must be asked for, to the letter
    // An empty item makes the test open the address directly instead of searching.
    QTest::newRow("fight site") << "" << "http://www.sherdog.com/news/";
    const ExpectedEngine sherdog = expectedEngine(QStringLiteral("ask jeeves"));
    QTest::newRow("search with prefix and suffix") << sherdog.menuItem << sherdog.searchForUfc;
}

void tst_Engine::outsideHostsOnlyReachTheLoopbackProxy()
{
    QFETCH(QString, engineItem);
    QFETCH(QString, address);
    if (engineItem.isEmpty()) {
        QVERIFY(load(address));
    } else {
        const BrowserControls &c = m_fixture->window->controls();
        // The engine is chosen before the text is typed, so the search uses that engine's prefix
        // and suffix.
        m_fixture->window->menus().action(engineItem)->trigger();
        c.Text1->setText(QStringLiteral("ufc"));
        QVERIFY(loadBy(m_view, [&c] { c.Command1->click(); }));
    }
    // On failure, the message lists every address the proxy saw, separated by spaces.
    QVERIFY2(m_proxy->requestedUrls().contains(address), qPrintable(m_proxy->requestedUrls().join(u' ')));
    // The proxy's page is titled after the host, so an address with host h expects the caption
    // suffix "Proxy: h".
    expectPageShown(QStringLiteral("Proxy: ") + QUrl(address).host(), address);
}

int main(int argc, char *argv[])
{
    // Argument parsing and running are left to runEngineTest, which is instantiated with this
    // class.
    return runEngineTest<tst_Engine>(argc, argv);
}

#include "tst_engine.moc"

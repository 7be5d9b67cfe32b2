/*
 * Checks find in page and page zoom on a real engine view. Each test starts from a fresh window
 * whose home page is /card.html, which holds "kimura" three times in different letter cases. The
 * find bar is reached by Ctrl+F on the window, by the page's context menu, and by keys while the
 * page has the focus. Zoom is checked through both the view's zoom factor and the page's own
 * devicePixelRatio. A non-loopback host goes through the recorded proxy, so zoom can be compared
 * across two hosts.
 */
#include "browser/browserkeys.h"
#include "browser/findbar.h"
#include "enginetest.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cmath>

/// Find in page and the page zoom on the real engine.
class tst_FindZoom : public QObject
{
    Q_OBJECT
public:
    // The proxy is not owned; only its request list is read.
    explicit tst_FindZoom(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void findCountsTheMatchesAndMovesOnByEnter();
    void pagesContextMenuOpensTheFindBar();
    void zoomIsKeptPerHost();
    void keysWorkWhileThePageHasTheFocus();

private:
    bool load(const QString &address);
    /// The zoom the engine renders the page at, in percent.
    int renderedPercent();

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_FindZoom::initTestCase()
{
    QVERIFY(m_pages.listen());
    // The three spellings Kimura, kimura and KIMURA make the count "1 of 3" a check that find
    // ignores case.
    m_pages.setPage(QStringLiteral("/card.html"),
                    htmlPage("Card", "<p>Kimura beats Gracie.</p><p>A kimura again.</p><p>KIMURA!</p>"));
    m_pages.setPage(QStringLiteral("/other.html"), htmlPage("Other card"));
}

void tst_FindZoom::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile());
    // A failure here skips the test function, since no page would be shown.
    QVERIFY(showOnHome(*m_fixture, m_view, m_pages.url(QStringLiteral("/card.html")).toString()));
}

void tst_FindZoom::cleanup()
{
    // The fixture is reset before the pointer is cleared, because the view lives inside the
    // window.
    m_fixture.reset();
    m_view = nullptr;
}

bool tst_FindZoom::load(const QString &address)
{
    return loadBy(m_view, [this, &address] { m_view->navigate(address); });
}

// For example, a ratio of 1.1 gives 110; lround keeps a value like 1.0999 from truncating to 109.
int tst_FindZoom::renderedPercent()
{
    // The engine zooms by scaling the page's device pixels.
    return int(std::lround(evaluateOn(m_view, QStringLiteral("window.devicePixelRatio")).toDouble() * 100));
}

void tst_FindZoom::findCountsTheMatchesAndMovesOnByEnter()
{
    FindBar *bar = m_fixture->window->keys()->findBar();
    QTest::keyClick(m_fixture->window.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QTest::keyClicks(bar->field(), QStringLiteral("kimura"));
    // The count updates asynchronously, so it is retried until the first match of three is
    // selected.
    QTRY_COMPARE(bar->count()->text(), QStringLiteral("1 of 3"));
    // Enter steps to the next match, 2 of 3, and Shift+Enter steps back to 1 of 3.
    QTest::keyClick(bar->field(), Qt::Key_Return);
    QTRY_COMPARE(bar->count()->text(), QStringLiteral("2 of 3"));
    QTest::keyClick(bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    QTRY_COMPARE(bar->count()->text(), QStringLiteral("1 of 3"));
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    QVERIFY(bar->isHidden());
}

void tst_FindZoom::pagesContextMenuOpensTheFindBar()
{
    FindBar *bar = m_fixture->window->keys()->findBar();
    QWidget *page = m_view->engineView()->focusProxy();
    // A click that reaches the page before its renderer takes input is
    // lost (about one run in six): click again until the menu shows.
    const auto menuShows = [] { return QApplication::activePopupWidget() != nullptr; };
    bool shown = false;
    // At most five clicks are made, each waiting up to 3000 ms for a popup to become active.
    for (int attempt = 0; attempt < 5 && !shown; ++attempt) {
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(20, 20));
        shown = QTest::qWaitFor(menuShows, 3000);
    }
    QVERIFY(shown);
    QAction *find = nullptr;
    for (QAction *action : QApplication::activePopupWidget()->actions()) {
        // The label is matched with its ellipsis character; if several actions match, the last one
        // wins.
        if (action->text() == QStringLiteral("Find in page…"))
            find = action;
    }
    QVERIFY(find);
    find->trigger();
    // The menu is closed by hand after the trigger, so no popup is left active when the bar is
    // checked.
    QApplication::activePopupWidget()->close();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->field()->hasFocus());
}

void tst_FindZoom::zoomIsKeptPerHost()
{
    const QString hostA = m_pages.url(QStringLiteral("/other.html")).toString();
    // This host is not loopback, so the load goes to the proxy and counts as a second host.
    const QString hostB = QStringLiteral("http://fightcards.example/");
    // Ctrl+= zooms one step, from 100 to 110, which panel 2 reports as "Zoom 110 %".
    QTest::keyClick(m_fixture->window.get(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(m_fixture->window->controls().panel(2)->text(), QStringLiteral("Zoom 110 %"));
    QTRY_COMPARE(renderedPercent(), 110);

    QVERIFY(load(hostB));
    QVERIFY(m_proxy->requestedUrls().contains(hostB));
    // The new host opens at 100, which shows the 110 set before did not carry over.
    QTRY_COMPARE(renderedPercent(), 100);
    QCOMPARE(std::lround(m_view->zoomFactor() * 100), 100);

    // A different page on the first host gets its 110 back, so zoom is stored per host, not per
    // page.
    QVERIFY(load(hostA)); // another page of the first host
    QTRY_COMPARE(renderedPercent(), 110);
    QCOMPARE(std::lround(m_view->zoomFactor() * 100), 110);
}

void tst_FindZoom::keysWorkWhileThePageHasTheFocus()
{
    QWidget *page = m_view->engineView()->focusProxy();
    // The click gives the page the focus that the following keys rely on.
    QTest::mouseClick(page, Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(page->hasFocus());
    // F5 pressed on the page reloads it; loadBy waits for that load to end.
    QVERIFY(loadBy(m_view, [page] { QTest::keyClick(page, Qt::Key_F5); }));
    // The page must still hold the focus after the reload for the next key to reach it.
    QTRY_VERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_F, Qt::ControlModifier);
    FindBar *bar = m_fixture->window->keys()->findBar();
    QVERIFY(bar->isVisible());
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    // Escape hides the bar and hands the focus back to the page.
    QTRY_VERIFY(page->hasFocus());
    // Ctrl+L from the page moves the focus to the address box.
    QTest::keyClick(page, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_fixture->window->controls().Combo1->hasFocus());
}

int main(int argc, char *argv[])
{
    return runEngineTest<tst_FindZoom>(argc, argv);
}

#include "tst_findzoom.moc"

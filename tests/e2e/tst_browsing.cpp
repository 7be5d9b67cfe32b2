#include "engine/enginewebview.h"
#include "browser/favouriteslots.h"
#include "enginetest.h"
#include "settings/inisettingsstore.h"
#include "settings/settingskeys.h"
#include "windowfixture.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWebEngineView>

#include <algorithm>
#include <memory>
#include <optional>

namespace SK = SettingsKeys;

namespace {

QByteArray page(const char *title, const QByteArray &body = {})
{
    return htmlPage(title, body, "margin:0");
}

/// A page of about 200 KB, which keeps the engine busy well after its title
/// is shown.
QByteArray heavyPage(const char *title)
{
    QByteArray body;
    while (body.size() < 200 * 1024)
        body += "<p>Round by round: jab, cross, hook, takedown, ground and pound, submission attempt.</p>\n";
    return page(title, body);
}

/// The number of addresses typed one after the other in the heavy-page test.
constexpr int TypedPages = 8;

} // namespace

/// Browsing in the main window on the real engine: the toolbar's moves, the
/// address box, favourite slots and titles set by scripts. Pages come from a
/// loopback server; the home page is one of them.
class tst_Browsing : public QObject
{
    Q_OBJECT
public:
    explicit tst_Browsing(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void impossibleMoveShowsOneMessageAndKeepsThePage_data();
    void impossibleMoveShowsOneMessageAndKeepsThePage();
    void backAndForwardRetraceTwoPagesSilently();
    void typedAddressLoadsAndIsRememberedAcrossARestart_data();
    void typedAddressLoadsAndIsRememberedAcrossARestart();
    void emptyFavouriteCapturesThePageThenVisitsIt();
    void scriptTitleChangeLeavesTypingAlone();
    void addressesTypedWhilePagesLoadAreVisitedAsTyped();
    void tabGoesRoundTheWindowBothWays();
    void hostileTypedAddresses_data();
    void hostileTypedAddresses();

private:
    QString address(const char *path) const { return m_pages.url(QLatin1String(path)).toString(); }
    const BrowserControls &controls() const { return m_fixture->window->controls(); }
    /// Navigates the view to path and waits for the load to end.
    bool load(const char *path);
    /// Clicks the toolbar button of key as a user does; false if it is not shown.
    bool press(const char *key);
    /// The value of script on the page shown, or an invalid QVariant.
    QVariant evaluate(const QString &script);
    /// The control holding the focus by its name, or "page " and the id of
    /// the page's element holding it.
    QString focusedStop();
    void expectPageShown(const QString &title, const QString &address);

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_Browsing::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/home.html"), page("Home card"));
    m_pages.setPage(QStringLiteral("/a.html"), page("Card A"));
    m_pages.setPage(QStringLiteral("/b.html"), page("Card B"));
    m_pages.setPage(QStringLiteral("/typed.html"), page("Typed card"));
    m_pages.setPage(QStringLiteral("/retitle.html"), page("Inbox"));
    m_pages.setPage(QStringLiteral("/links.html"),
                    page("Two links", "<a id=first href=\"/a.html\">A</a> <a id=second href=\"/b.html\">B</a>"));
    for (int n = 1; n <= TypedPages; ++n)
        m_pages.setPage(QStringLiteral("/t/%1").arg(n), heavyPage(qPrintable(QStringLiteral("Card %1").arg(n))));
}

void tst_Browsing::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile());
    QVERIFY(showOnHome(*m_fixture, m_view, address("/home.html")));
    expectPageShown(QStringLiteral("Home card"), address("/home.html"));
}

void tst_Browsing::cleanup()
{
    m_fixture.reset();
    m_view = nullptr;
    // Every page is on loopback: nothing may have headed for an outside host.
    QVERIFY2(m_proxy->requestedUrls().isEmpty(), qPrintable(m_proxy->requestedUrls().join(QLatin1Char(' '))));
}

bool tst_Browsing::load(const char *path)
{
    const QString target = address(path);
    return loadBy(m_view, [this, &target] { m_view->navigate(target); });
}

bool tst_Browsing::press(const char *key)
{
    QToolBar *toolbar = controls().Toolbar1;
    QAction *action = toolbar->findChild<QAction *>(QLatin1String(key));
    QWidget *button = action ? toolbar->widgetForAction(action) : nullptr;
    if (!button || !button->isVisible())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

QVariant tst_Browsing::evaluate(const QString &script)
{
    return evaluateOn(m_view, script);
}

void tst_Browsing::expectPageShown(const QString &title, const QString &address)
{
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window->windowTitle(), QStringLiteral("Brawlscope - ") + title, 10000);
    QCOMPARE(m_view->locationURL(), address);
    QCOMPARE(controls().Combo1->currentText(), address);
}

void tst_Browsing::impossibleMoveShowsOneMessageAndKeepsThePage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("message");
    QTest::newRow("back") << "back" << "message Brawlscope|You're as back as you're gonna get!";
    QTest::newRow("forward") << "forward" << "message Brawlscope|You're as foward as you're gonna get!";
}

void tst_Browsing::impossibleMoveShowsOneMessageAndKeepsThePage()
{
    QFETCH(QString, key);
    QFETCH(QString, message);
    QSignalSpy moved(m_view->engineView(), &QWebEngineView::urlChanged);
    QSignalSpy started(m_view->engineView(), &QWebEngineView::loadStarted);

    QVERIFY(press(qPrintable(key)));
    QCOMPARE(m_fixture->dialogs.asked, QStringList{message});
    // The engine takes navigations up in order: a move started by the press
    // would show before the end of a reload asked after it.
    QVERIFY(loadBy(m_view, [this] { m_view->refresh(); }));
    QCOMPARE(started.size(), 1);
    QVERIFY(moved.isEmpty());
    expectPageShown(QStringLiteral("Home card"), address("/home.html"));
}

void tst_Browsing::backAndForwardRetraceTwoPagesSilently()
{
    QVERIFY(load("/a.html"));
    QVERIFY(load("/b.html"));

    QVERIFY(loadBy(m_view, [this] { QVERIFY(press("back")); }));
    expectPageShown(QStringLiteral("Card A"), address("/a.html"));
    QVERIFY(loadBy(m_view, [this] { QVERIFY(press("forward")); }));
    expectPageShown(QStringLiteral("Card B"), address("/b.html"));
    QVERIFY2(m_fixture->dialogs.asked.isEmpty(), qPrintable(m_fixture->dialogs.asked.join(QLatin1Char('\n'))));
}

void tst_Browsing::typedAddressLoadsAndIsRememberedAcrossARestart_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QString full = address("/typed.html");
    QTest::newRow("full address") << full << full;
    QTest::newRow("without a scheme") << QStringLiteral("127.0.0.1:%1/typed.html").arg(m_pages.port()) << full;
}

void tst_Browsing::typedAddressLoadsAndIsRememberedAcrossARestart()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QComboBox *combo = controls().Combo1;
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    combo->clearEditText();
    QTest::keyClicks(combo, typed);
    QVERIFY(loadBy(m_view, [combo] { QTest::keyClick(combo, Qt::Key_Return); }));
    expectPageShown(QStringLiteral("Typed card"), shown);
    QCOMPARE(m_fixture->store.getSetting(SK::MostRecentUrl, SK::LastAddress, QString()), typed);
    QCOMPARE(m_fixture->store.getSetting(SK::ComboCount, SK::Count, QString()), QStringLiteral("0"));

    // A restart: a new window on a new store reading the same file.
    m_fixture->window.reset();
    m_view = nullptr;
    const QString storeFile = m_fixture->dir.filePath(QStringLiteral("Brawlscope/Brawlscope.ini"));
    QVERIFY(QFile::exists(storeFile));
    IniSettingsStore reopened(storeFile);
    frmBrowser restarted(BrowserPorts{new EngineWebView(engineTestProfile()), &reopened, &m_fixture->dialogs,
                                      &m_fixture->companion, &m_fixture->shell});
    restarted.Form_Load();
    const QComboBox *restored = restarted.controls().Combo1;
    QCOMPARE(restored->count(), 1);
    QCOMPARE(restored->itemText(0), typed);
    QCOMPARE(restored->currentText(), QString());
}

void tst_Browsing::emptyFavouriteCapturesThePageThenVisitsIt()
{
    const QString captured = address("/a.html");
    QVERIFY(load("/a.html"));
    QCOMPARE(m_fixture->store.getSetting(SK::Home, SK::favouriteKey(3), QString()), QString());

    QVERIFY(press("three"));
    QCOMPARE(m_fixture->store.getSetting(SK::Home, SK::favouriteKey(3), QString()), captured);
    QCOMPARE(m_fixture->dialogs.asked,
             QStringList{QStringLiteral("message Card A was added to your favorites|You added ") + captured
                         + QStringLiteral(" to favorite button 3.  To access the website in the future, "
                                          "simply click on button 3.")});
    QCOMPARE(m_fixture->window->favourites()->button(3)->toolTip(), captured);

    QVERIFY(load("/b.html"));
    QVERIFY(loadBy(m_view, [this] { QVERIFY(press("three")); }));
    expectPageShown(QStringLiteral("Card A"), captured);
    QCOMPARE(m_fixture->dialogs.asked.size(), 1);
}

void tst_Browsing::scriptTitleChangeLeavesTypingAlone()
{
    QVERIFY(load("/retitle.html"));
    QComboBox *combo = controls().Combo1;
    combo->setEditText(QStringLiteral("typing here"));
    // A forum telling of a new message while the user types an address.
    m_view->engineView()->page()->runJavaScript(QStringLiteral("document.title = '(1) new message';"));
    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window->windowTitle(), QStringLiteral("Brawlscope - (1) new message"),
                              5000);
    QCOMPARE(combo->currentText(), QStringLiteral("typing here"));
    QCOMPARE(m_view->locationURL(), address("/retitle.html"));
}

void tst_Browsing::addressesTypedWhilePagesLoadAreVisitedAsTyped()
{
    // Regression: the late events of a loading page rewrote the address box
    // while the user typed the next address, which was then visited as
    // "http://…/t/2http://…/t/1".
    QComboBox *combo = controls().Combo1;
    QStringList typed;
    for (int n = 1; n <= TypedPages; ++n) {
        const QString target = m_pages.url(QStringLiteral("/t/%1").arg(n)).toString();
        combo->setFocus();
        QTRY_VERIFY(combo->hasFocus());
        QTest::keyClick(combo, Qt::Key_A, Qt::ControlModifier);
        // A few milliseconds per key, so the page's events come mid-typing.
        QTest::keyClicks(combo, target, Qt::NoModifier, 3);
        QCOMPARE(combo->currentText(), target);
        QTest::keyClick(combo, Qt::Key_Return);
        typed.append(target);
        // The next address is typed as soon as this page's title is shown.
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window->windowTitle(), QStringLiteral("Brawlscope - Card %1").arg(n),
                                  10000);
    }
    QStringList visited = m_pages.requestedUrls();
    visited.removeIf([](const QString &url) { return !url.contains(QStringLiteral("/t/")); });
    QCOMPARE(visited, typed);
    QTRY_COMPARE_WITH_TIMEOUT(combo->currentText(), typed.constLast(), 10000);
}

QString tst_Browsing::focusedStop()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("nothing");
    if (m_view->isAncestorOf(focused)) {
        return QStringLiteral("page ")
            + evaluate(QStringLiteral("document.activeElement ? document.activeElement.id : ''")).toString();
    }
    // The address box's line edit stands for the box.
    QWidget *control = focused->focusProxy() ? focused->focusProxy() : focused;
    return control->objectName();
}

void tst_Browsing::tabGoesRoundTheWindowBothWays()
{
    // Regression: the engine's page surface sat at the end of the window's
    // Tab chain, so Tab from the page's last link went back to the search
    // box: the site tabs and the toolbar came only with Shift+Tab.
    QVERIFY(load("/links.html"));
    QStringList round{"Text1", "Command1", "Combo1", "Command2", "page first", "page second", "TabStrip1",
                      "back", "forward", "stop", "refresh", "home"};
    for (const char *slot : {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"})
        round.append(QLatin1String(slot));
    round.append(QStringLiteral("Text1"));

    controls().Text1->setFocus();
    QTRY_COMPARE(focusedStop(), QStringLiteral("Text1"));
    // The page's own focus moves asynchronously: wait for each move.
    const auto walk = [this](const QStringList &expected, Qt::KeyboardModifiers modifiers) {
        QStringList reached{focusedStop()};
        for (qsizetype press = 1; press < expected.size(); ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
            const QString before = reached.constLast();
            if (!QTest::qWaitFor([&] { return focusedStop() != before; }, 3000))
                break;
            reached.append(focusedStop());
        }
        return reached;
    };
    QCOMPARE(walk(round, Qt::NoModifier), round);
    QStringList back = round;
    std::reverse(back.begin(), back.end());
    // Shift+Tab enters the page at its last link.
    QCOMPARE(walk(back, Qt::ShiftModifier), back);
}

void tst_Browsing::hostileTypedAddresses_data()
{
    // What the engine shows for each; the window keeps running throughout
    // and nothing heads for an outside host.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption"); // the page shown afterwards
    QTest::newRow("javascript: runs nothing in the page shown")
        << "javascript:document.title='pwned'" << "Not an address";
    QTest::newRow("data: shows its page") << "data:text/html,<title>Data card</title>" << "Data card";
    QTest::newRow("view-source: shows the source")
        << QStringLiteral("view-source:") + address("/a.html")
        << QStringLiteral("view-source:") + address("/a.html").remove(QStringLiteral("http://"));
    QTest::newRow("invalid percent escapes reach the server as typed")
        << address("/%zz%4%") << "Not found";
    QTest::newRow("a tab is dropped") << address("/a.html") + QStringLiteral("\t") << "Card A";
    QTest::newRow("control characters reach the server") << address("/a.html") + QStringLiteral("\x01") << "Not found";
    QTest::newRow("NUL: no address") << address("/a.html") + QChar(0) << "Not an address";
    QTest::newRow("right-to-left override") << address("/") + QStringLiteral("\u202Eexe.html") << "Not found";
    QTest::newRow("1 MB") << address("/") + QString(1024 * 1024, u'a') << "";
}

void tst_Browsing::hostileTypedAddresses()
{
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QSignalSpy finished(m_view->engineView(), &QWebEngineView::loadFinished);
    QComboBox *combo = controls().Combo1;
    combo->setEditText(typed);
    controls().Command2->click();
    // Every row ends in a load, of the program's page, the server's or the
    // engine's error page: what the window shows then is what it keeps.
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 10000);
    if (caption.isEmpty()) {
        // Longer than the engine takes: it shows an error page of its own.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->window->windowTitle() != QStringLiteral("Brawlscope - Home card"), 10000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->window->windowTitle(), QStringLiteral("Brawlscope - ") + caption, 10000);
    }
    QCOMPARE(m_fixture->store.getSetting(SK::MostRecentUrl, SK::LastAddress, QString()), typed);
    QVERIFY(m_fixture->window->isVisible());
}

int main(int argc, char *argv[])
{
    return runEngineTest<tst_Browsing>(argc, argv);
}

#include "tst_browsing.moc"

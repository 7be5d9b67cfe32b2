/*
 * End-to-end tests that drive one shown engine view through the program's own scheme site and
 * check what each page shows and what reaches the network. initTestCase starts a loopback server
 * holding a fan page, creates the single view every test shares, and installs MakerSite twice on
 * the test profile. Each test navigates through load(), then reads the location URL, the title,
 * body text from evaluate(), and the proxy's recorded requests. Every _data method supplies rows
 * to the test slot of the same name, and main registers the scheme once more before runEngineTest
 * starts the run.
 */
#include "engine/enginewebview.h"
#include "engine/makersite.h"
#include "enginetest.h"
#include "shell/favouritesfolder.h"
#include "version/version.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

// Base of every address the program serves itself; rows append paths to it, e.g. Site +
// "/brawlscope/" for the product page.
const QString Site = QStringLiteral("brawlscope://www.velmora.example");

// Expected after "Version " on the start and product pages, read from Version::Text so the rows
// follow the built-in version.
QString version()
{
    return QLatin1String(Version::Text);
}

} // namespace

/// The maker's site served by the program itself, on the real engine.
class tst_MakerSite : public QObject
{
    Q_OBJECT
public:
    // The proxy is only stored as a raw pointer and never deleted here; link and network tests
    // read the requests it recorded over the whole run.
    explicit tst_MakerSite(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sitePagesShow_data();
    void sitePagesShow();
    void startPageHasItsStyleAndGlove();
    void startPageLinksLeadToFightSites_data();
    void startPageLinksLeadToFightSites();
    void makerAddressesNeverReachTheNetwork_data();
    void makerAddressesNeverReachTheNetwork();
    void unusableTextIsShownAsTyped_data();
    void unusableTextIsShownAsTyped();
    void favouritesAddressListsTheUsersFolder();
    void ownPagesRunNoInsertedScript_data();
    void ownPagesRunNoInsertedScript();
    void ownPagesCannotReadLocalFiles_data();
    void ownPagesCannotReadLocalFiles();

private:
    bool load(const QString &address);
    /// The value of script on the page shown, or an invalid QVariant.
    QVariant evaluate(const QString &script);
    QString bodyText();

    LoopbackHttpServer *m_proxy;
    // Serves the fan page at /fan.html, whose maker link points at the maker's http address.
    LoopbackHttpServer m_pages;
    // One view shared by every test, so each load starts from whatever page the test before left.
    std::unique_ptr<EngineWebView> m_view;
};

void tst_MakerSite::initTestCase()
{
    // The server must listen before setPage and url() are used on it.
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/fan.html"),
                    "<!DOCTYPE html><html><head><title>Fan page</title></head><body>"
                    "<a id=maker href=\"http://www.velmora.example/brawlscope/\">Made with Brawlscope</a>"
                    "</body></html>");

    m_view = std::make_unique<EngineWebView>(engineTestProfile());
    m_view->resize(900, 700);
    m_view->show();
    // Waits until the window is exposed, so later loads and scripts run on a shown page.
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));

    // Installing twice (the window and a second view may both ask) must not
    // complain or replace anything.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    // failOnWarning with a pattern that matches every message makes any warning from either
    // install call fail initTestCase.
    MakerSite::install(engineTestProfile(), &engineTestShell());
    MakerSite::install(engineTestProfile(), &engineTestShell());
}

void tst_MakerSite::cleanupTestCase()
{
    // Drops the shared view at the end of the run rather than with the test object.
    m_view.reset();
}

bool tst_MakerSite::load(const QString &address)
{
    // Hands loadBy a trigger that navigates the shared view; callers wrap the returned bool in
    // QVERIFY.
    return loadBy(m_view.get(), [this, &address] { m_view->navigate(address); });
}

QVariant tst_MakerSite::evaluate(const QString &script)
{
    return evaluateOn(m_view.get(), script);
}

QString tst_MakerSite::bodyText()
{
    // Rendered text, so tag names do not count; an invalid result becomes an empty QString.
    return evaluate(QStringLiteral("document.body.innerText")).toString();
}

void tst_MakerSite::sitePagesShow_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("shownAt");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    // Where shownAt differs from address, the program moved the view: Site + "/brawlscope" is
    // shown at Site + "/brawlscope/".
    const QString start = Site + QStringLiteral("/brawlscope/brawlscope.shtml");
    const QString product = Site + QStringLiteral("/brawlscope/");
    const QString versionLine = QStringLiteral("Version ") + version();
    QTest::newRow("start page") << start << start << "Brawlscope Start Page" << versionLine;
    QTest::newRow("product page") << product << product << "Brawlscope" << versionLine;
    QTest::newRow("product folder without its slash")
        << Site + QStringLiteral("/brawlscope") << product << "Brawlscope" << versionLine;
    QTest::newRow("maker's home") << Site + QStringLiteral("/") << Site + QStringLiteral("/")
                                  << "Velmora" << "support@velmora.example";
    // The host without www lands on the www product page.
    QTest::newRow("maker's bare host") << QStringLiteral("brawlscope://velmora.example/brawlscope/")
                                       << product << "Brawlscope" << versionLine;
    // An unknown path keeps its own address, is titled "Page not found" and names the path in its
    // text.
    QTest::newRow("unknown page")
        << Site + QStringLiteral("/brawlscope/rankings.html")
        << Site + QStringLiteral("/brawlscope/rankings.html") << "Page not found"
        << "/brawlscope/rankings.html";
}

void tst_MakerSite::sitePagesShow()
{
    QFETCH(QString, address);
    QFETCH(QString, shownAt);
    QFETCH(QString, title);
    QFETCH(QString, text);

    QVERIFY(load(address));
    QCOMPARE(m_view->locationURL(), shownAt);
    // The title is retried until QTRY_COMPARE's timeout, while the URL is compared at once.
    QTRY_COMPARE(m_view->locationName(), title);
    const QString body = bodyText();
    QVERIFY2(body.contains(text), qPrintable(body));
    // Catches a placeholder of the form {{...}} left unfilled in the shown text.
    QVERIFY2(!body.contains(QStringLiteral("{{")), qPrintable(body));
}

void tst_MakerSite::startPageHasItsStyleAndGlove()
{
    QVERIFY(load(Site + QStringLiteral("/brawlscope/brawlscope.shtml")));
    // A stylesheet or image served with the wrong type, or refused to the
    // scheme, leaves no rules or an image with no size.
    const QVariantMap loaded = evaluate(QStringLiteral(
        "({ rules: document.styleSheets.length ? document.styleSheets[0].cssRules.length : 0,"
        "   glove: document.images.length ? document.images[0].naturalWidth : 0 })")).toMap();
    QVERIFY2(loaded.value(QStringLiteral("rules")).toInt() > 0, "stylesheet not applied");
    QVERIFY2(loaded.value(QStringLiteral("glove")).toInt() > 0, "glove image not loaded");
}

void tst_MakerSite::startPageLinksLeadToFightSites_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("host");
    QTest::newRow("fight site") << "http://www.sherdog.com/" << "www.sherdog.com";
    QTest::newRow("forum") << "http://forums.mmaweekly.com/viewforum.php?f=1" << "forums.mmaweekly.com";
}

void tst_MakerSite::startPageLinksLeadToFightSites()
{
    QFETCH(QString, link);
    QFETCH(QString, host);

    QVERIFY(load(Site + QStringLiteral("/brawlscope/brawlscope.shtml")));
    // Finds the link by its exact href; arg puts the row's link into the selector.
    const QString click = QStringLiteral("document.querySelector('a[href=\"%1\"]').click()").arg(link);
    QVERIFY(loadBy(m_view.get(), [this, &click] { evaluate(click); }));
    QCOMPARE(m_view->locationURL(), link);
    // The page comes from the proxy, whose title names the host it was asked for.
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Proxy: ") + host);
    QVERIFY(m_proxy->requestedUrls().contains(link));
}

void tst_MakerSite::makerAddressesNeverReachTheNetwork_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("clicked"); // a link on a web page rather than typed
    QTest::addColumn<QString>("shownAt");

    QTest::newRow("product page") << "http://www.velmora.example/brawlscope/" << false
                                  << Site + QStringLiteral("/brawlscope/");
    QTest::newRow("host alone") << "http://www.velmora.example" << false << Site + QStringLiteral("/");
    QTest::newRow("bare host over https") << "https://velmora.example/brawlscope/brawlscope.shtml" << false
                                          << Site + QStringLiteral("/brawlscope/brawlscope.shtml");
    QTest::newRow("capitals, port and query") << "http://WWW.Velmora.example:8080/news?id=7" << false
                                              << Site + QStringLiteral("/news?id=7");
    QTest::newRow("link on a web page") << "http://www.velmora.example/brawlscope/" << true
                                        << Site + QStringLiteral("/brawlscope/");
}

void tst_MakerSite::makerAddressesNeverReachTheNetwork()
{
    QFETCH(QString, address);
    QFETCH(bool, clicked);
    QFETCH(QString, shownAt);

    if (clicked) {
        // A clicked link starts from the fan page, so the address comes from a web page rather
        // than the location box.
        QVERIFY(load(m_pages.url(QStringLiteral("/fan.html")).toString()));
        QVERIFY(loadBy(m_view.get(), [this] { evaluate(QStringLiteral("document.getElementById('maker').click()")); }));
    } else {
        QVERIFY(load(address));
    }
    QCOMPARE(m_view->locationURL(), shownAt);
    const QStringList asked = m_proxy->requestedUrls().filter(QStringLiteral("velmora"), Qt::CaseInsensitive);
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u' ')));
}

void tst_MakerSite::unusableTextIsShownAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << "<b>hi & bye</b>";
    QTest::newRow("url delimiters and escapes") << "100% sure + #1 fan? a=b&c %41";
    QTest::newRow("not ascii") << "Фёдор vs Cro Cop";
}

void tst_MakerSite::unusableTextIsShownAsTyped()
{
    QFETCH(QString, text);

    // Text that is not an address opens the cannot-open page with the text carried in its query.
    QVERIFY(load(text));
    QVERIFY2(m_view->locationURL().startsWith(Site + QStringLiteral("/cannot-open?")),
              qPrintable(m_view->locationURL()));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Not an address"));
    const QString body = bodyText();
    QVERIFY2(body.contains(text), qPrintable(body));
    // The markup row's <b> must appear as text, never as an element inside main.
    QCOMPARE(evaluate(QStringLiteral("document.querySelector('main b') === null")), QVariant(true));
}

void tst_MakerSite::favouritesAddressListsTheUsersFolder()
{
    // Typed or reloaded, the favourites page shows the folder of the shell
    // that keeps the favourites.
    const QString folder = engineTestShell().favouritesFolder();
    QVERIFY(QDir().mkpath(folder));
    // The < and > in the file name check that the shortcut's name is shown as text on the page.
    QFile shortcut(folder + QStringLiteral("/Fan <page>.url"));
    QVERIFY(shortcut.open(QIODevice::WriteOnly));
    shortcut.write(FavouritesFolder::shortcutText(m_pages.url(QStringLiteral("/fan.html"))));
    shortcut.close();

    QVERIFY(load(QStringLiteral("brawlscope://favorites/")));
    // Yields the only link's href, or false when the page has any other number of links.
    QCOMPARE(evaluate(QStringLiteral("document.links.length === 1 && document.links[0].href")),
             QVariant(m_pages.url(QStringLiteral("/fan.html")).toString()));
    QVERIFY(bodyText().contains(QStringLiteral("Fan <page>")));
}

void tst_MakerSite::ownPagesRunNoInsertedScript_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("runs");
    QTest::newRow("maker's home") << Site + QStringLiteral("/") << false;
    QTest::newRow("start page") << Site + QStringLiteral("/brawlscope/brawlscope.shtml") << false;
    QTest::newRow("product page") << Site + QStringLiteral("/brawlscope/") << false;
    QTest::newRow("unknown page") << Site + QStringLiteral("/news.html") << false;
    QTest::newRow("cannot-open page") << QStringLiteral("not an address") << false;
    QTest::newRow("favourites") << QStringLiteral("brawlscope://favorites/") << false;
    // The same script on a page without a policy shows the probe works.
    QTest::newRow("web page without a policy") << QString() << true;
}

void tst_MakerSite::ownPagesRunNoInsertedScript()
{
    QFETCH(QString, address);
    QFETCH(bool, runs);

    // A flaw that slipped markup into one of these pages must not run script
    // under the program's own scheme: their policy allows none.
    QVERIFY(load(address.isEmpty() ? m_pages.url(QStringLiteral("/fan.html")).toString() : address));
    // An inline script appended to the head runs at once when allowed, so window.inserted is true
    // only if the page lets inserted script run.
    QCOMPARE(evaluate(QStringLiteral(
                 "(() => { const s = document.createElement('script');"
                 "  s.textContent = 'window.inserted = true'; document.head.appendChild(s);"
                 "  return window.inserted === true; })()")),
             QVariant(runs));
}

void tst_MakerSite::ownPagesCannotReadLocalFiles_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("probe"); // %1 is the file's address
    QTest::addColumn<bool>("readable");
    // Every probe leaves its answer in window.probe: the file's text, or 'refused' on an error.
    const QString fetchFile = QStringLiteral(
        "fetch('%1').then(r => r.text()).then(t => window.probe = t, () => window.probe = 'refused')");
    const QString requestFile = QStringLiteral(
        "const x = new XMLHttpRequest(); x.onload = () => window.probe = x.responseText;"
        "x.onerror = () => window.probe = 'refused';"
        "try { x.open('GET', '%1'); x.send(); } catch (e) { window.probe = 'refused'; }");
    // Sets 'no answer' after 3000 ms if the frame never answered, so the wait below does not run
    // out.
    const QString frameFile = QStringLiteral(
        "const f = document.createElement('iframe'); f.src = '%1';"
        "f.onload = () => { try { window.probe = f.contentDocument.documentElement.innerText; }"
        "                   catch (e) { window.probe = 'refused'; } };"
        "document.body.appendChild(f);"
        "setTimeout(() => { if (window.probe === undefined) window.probe = 'no answer'; }, 3000);");
    const QString home = Site + QStringLiteral("/");
    QTest::newRow("fetch") << home << fetchFile << false;
    QTest::newRow("XMLHttpRequest") << home << requestFile << false;
    QTest::newRow("frame") << home << frameFile << false;
    QTest::newRow("fetch from favourites") << QStringLiteral("brawlscope://favorites/") << fetchFile << false;
    // A local page beside the file may read it: the probe itself works.
    QTest::newRow("local page") << QString() << requestFile << true;
}

void tst_MakerSite::ownPagesCannotReadLocalFiles()
{
    QFETCH(QString, address);
    QFETCH(QString, probe);
    QFETCH(bool, readable);

    // A fresh folder per row, removed with dir when the row ends.
    QTemporaryDir dir;
    QFile secret(dir.filePath(QStringLiteral("secret.txt")));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    // Only readable rows may show this text in the probe's answer.
    secret.write("brawlscope-private-note");
    secret.close();

    if (address.isEmpty()) {
        QFile page(dir.filePath(QStringLiteral("page.html")));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<!DOCTYPE html><html><head><title>Local</title></head><body></body></html>");
        page.close();
        address = QUrl::fromLocalFile(page.fileName()).toString();
    }
    QVERIFY(load(address));
    // The probe answers later through window.probe, so this call's own result is ignored.
    evaluate(probe.arg(QUrl::fromLocalFile(secret.fileName()).toString()));
    QVariant answer;
    // Polls for up to 10000 ms until window.probe reads back as a valid value, i.e. the probe has
    // answered.
    QVERIFY(QTest::qWaitFor([&] { return (answer = evaluate(QStringLiteral("window.probe"))).isValid(); }, 10000));
    // 'refused' and 'no answer' both lack the note, so they pass only rows marked unreadable.
    QVERIFY2(answer.toString().contains(QStringLiteral("private-note")) == readable, qPrintable(answer.toString()));
}

int main(int argc, char *argv[])
{
    // The program registers its scheme once in EngineEnvironment::prepare();
    // one more call must change nothing.
    MakerSite::registerScheme();
    // The template argument names the test class, whose constructor takes the proxy server.
    return runEngineTest<tst_MakerSite>(argc, argv);
}

#include "tst_makersite.moc"

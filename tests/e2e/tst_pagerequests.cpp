#include "browser/pagebar.h"
#include "browser/pagefullscreen.h"
#include "engine/desktopnotifications.h"
#include "enginetest.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QLabel>
#include <QMenuBar>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

/// Buttons filling the page's top left, each running its script on a click.
const QByteArray ButtonsPage = htmlPage("Ringside", R"html(
<button id="full" style="width:400px;height:150px" onclick="document.documentElement.requestFullscreen()">Full screen</button>
<script>
document.onfullscreenchange = () => document.title = document.fullscreenElement ? 'full' : 'window';
</script>)html", "margin:0");

constexpr QPoint FullScreenButton(200, 75);

/// A session bus of the test's own, so desktop notifications can be watched
/// without reaching the user's desktop. It starts no services by itself: a
/// notification daemon installed on the machine must not answer for the test.
class PrivateBus
{
public:
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    /// Starts the bus and points the program's session bus at it; call
    /// before the application exists.
    bool start()
    {
        QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                     " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                     "<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(m_folder.path())
                     + "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                       "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                       "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config.fileName(),
                                                       QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!m_daemon.waitForStarted() || !m_daemon.waitForReadyRead(10000))
            return false;
        m_address = m_daemon.readLine().trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
        return !m_address.isEmpty();
    }
    QString address() const { return QString::fromLatin1(m_address); }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QByteArray m_address;
};

/// How the page bar names the pages of server: by host and port.
QString shownName(const LoopbackHttpServer &server)
{
    return QStringLiteral("127.0.0.1:") + QString::number(server.port());
}

PrivateBus &privateBus()
{
    static PrivateBus bus;
    return bus;
}

} // namespace

/// The desktop's notification service, as far as the browser uses it.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown
    {
        uint id;
        QString icon;
        QString summary;
        QString body;
        QStringList actions;
    };
    QList<Shown> shown;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("body"), QStringLiteral("body-markup"), QStringLiteral("actions")}; }
    uint Notify(const QString &, uint, const QString &icon, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int)
    {
        const uint id = uint(shown.size()) + 1;
        shown.append({id, icon, summary, body, actions});
        return id;
    }

signals:
    void ActionInvoked(uint id, const QString &action);
};

/// The moments a page asks the user something, on the real engine: full
/// screen, sign-in, permissions and notifications.
class tst_PageRequests : public QObject
{
    Q_OBJECT
public:
    explicit tst_PageRequests(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fullScreenNeedsAClickAndLeavesAsItCame_data();
    void fullScreenNeedsAClickAndLeavesAsItCame();
    void signIn_data();
    void signIn();
    void signInIsNeverWrittenToDisk();
    void notificationsAllowedReachTheDesktop();
    void notificationWithNoDesktopServiceIsOnlyLogged();
    void locationDenied();
    void answerHoldsForItsOriginOnly();

private:
    QString title() const { return m_view->locationName(); }
    /// The page bar's button labelled text, once the bar asks message.
    QPushButton *barButton(const QString &message, const QString &text) const;

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    FakeNotificationService m_desktop;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_PageRequests::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/ringside.html"), ButtonsPage);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.test.Brawlscope"));
    DesktopNotifications::install(engineTestProfile()->profile());
    QDBusConnection desktop = QDBusConnection::connectToBus(privateBus().address(), QStringLiteral("desktop"));
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
    QVERIFY(desktop.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &m_desktop,
                                   QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
}

void tst_PageRequests::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile(), &m_fixture->dialogs);
    QVERIFY(showOnHome(*m_fixture, m_view, m_pages.url(QStringLiteral("/ringside.html")).toString()));
}

void tst_PageRequests::cleanup()
{
    m_fixture.reset();
    m_view = nullptr;
    m_proxy->setProxySignIn({}, {});
}

QPushButton *tst_PageRequests::barButton(const QString &message, const QString &text) const
{
    const PageBar *bar = m_fixture->window->pageBar();
    if (!QTest::qWaitFor([bar, &message] { return bar->isVisible() && bar->message()->text() == message; }, 10000))
        return nullptr;
    for (QPushButton *button : bar->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

void tst_PageRequests::fullScreenNeedsAClickAndLeavesAsItCame_data()
{
    QTest::addColumn<bool>("byEscape"); // or by the page's own exit
    QTest::newRow("Escape") << true;
    QTest::newRow("the page") << false;
}

void tst_PageRequests::fullScreenNeedsAClickAndLeavesAsItCame()
{
    QFETCH(bool, byEscape);
    frmBrowser &window = *m_fixture->window;
    const BrowserControls &c = window.controls();
    // All on the screen, where the offscreen platform keeps a window as placed.
    window.setGeometry(20, 30, 760, 700);
    QTRY_COMPARE(window.geometry(), QRect(20, 30, 760, 700));
    const QRect windowBefore = window.geometry();
    const QRect pageBefore = c.WebBrowser1->geometry();
    const QRect pageAreaBefore = c.Picture1->geometry();

    // A script alone is refused: no user's action started it.
    evaluateOn(m_view, QStringLiteral("document.documentElement.requestFullscreen().catch(() => document.title = 'refused')"));
    QTRY_COMPARE(title(), QStringLiteral("refused"));
    QVERIFY(!window.isFullScreen());

    QWidget *page = m_view->engineView()->focusProxy();
    QTest::mouseClick(page, Qt::LeftButton, {}, FullScreenButton);
    QTRY_COMPARE(title(), QStringLiteral("full"));
    QTRY_VERIFY(window.isFullScreen());
    QVERIFY(window.menuBar()->isHidden());
    QVERIFY(c.Toolbar1->isHidden() && c.StatusBar1->isHidden() && c.Combo1->isHidden() && c.TabStrip1->isHidden());
    QTRY_COMPARE(QRect(m_view->mapTo(&window, QPoint()), m_view->size()), window.rect());
    // The page itself fills the view.
    QTRY_COMPARE(evaluateOn(m_view, QStringLiteral("window.innerWidth")).toInt(), window.width());

    if (byEscape)
        QTest::keyClick(page, Qt::Key_Escape);
    else
        evaluateOn(m_view, QStringLiteral("document.exitFullscreen(), 0"));
    QTRY_COMPARE(title(), QStringLiteral("window"));
    QTRY_VERIFY(!window.isFullScreen());
    QTRY_COMPARE(window.geometry(), windowBefore);
    QCOMPARE(c.WebBrowser1->geometry(), pageBefore);
    QCOMPARE(c.Picture1->geometry(), pageAreaBefore);
    QVERIFY(window.menuBar()->isVisible() && c.Toolbar1->isVisible() && c.StatusBar1->isVisible());
    QVERIFY(page->hasFocus());
    QVERIFY(!window.pageFullScreen()->isOn());
}

void tst_PageRequests::signIn_data()
{
    QTest::addColumn<QString>("address");               // where the window goes
    QTest::addColumn<QList<std::optional<Credentials>>>("answers"); // the dialog's, in turn
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("title");                 // of the page shown at the end
    QTest::addColumn<int>("requests");                  // that the page's server saw

    const std::optional<Credentials> right = Credentials{QStringLiteral("fan"), QStringLiteral("ring side")};
    const std::optional<Credentials> wrong = Credentials{QStringLiteral("fan"), QStringLiteral("guess")};
    const QString site = QStringLiteral("signIn 127.0.0.1|Fight club|unencrypted");
    QTest::newRow("OK") << "/members-ok.html" << QList{right} << QStringList{site} << "Card" << 2;
    QTest::newRow("wrong, then OK") << "/members-retry.html" << QList{wrong, right} << QStringList{site, site}
                                    << "Card" << 3;
    // The server's own page, after one request: the engine does not try again by itself.
    QTest::newRow("Cancel") << "/members-cancel.html" << QList<std::optional<Credentials>>{std::nullopt}
                            << QStringList{site} << "Members only" << 1;
    QTest::newRow("proxy, OK") << "http://fightpass.example/" << QList{right}
                               << QStringList{QStringLiteral("signIn 127.0.0.1|Fight proxy|proxy")}
                               << "Proxy: fightpass.example" << 0;
}

void tst_PageRequests::signIn()
{
    QFETCH(QString, address);
    QFETCH(QList<std::optional<Credentials>>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, title);
    QFETCH(int, requests);
    // A site of its own per case: the engine keeps what was sent for the run.
    LoopbackHttpServer site;
    QVERIFY(site.listen());
    const bool proxy = !address.startsWith(u'/');
    const QUrl url = proxy ? QUrl(address) : site.url(address);
    if (proxy) {
        m_proxy->setProxySignIn("Fight proxy", "fan:ring side");
    } else {
        site.setPage(address, htmlPage("Card"));
        site.setSignIn(address, "Fight club", "fan:ring side");
    }
    m_fixture->dialogs.asked.clear();
    for (const auto &answer : answers)
        m_fixture->dialogs.signInAnswers.enqueue(answer);

    // A page the server refused (401) ends as a failed load, even when shown.
    const auto loaded = [this](const std::function<void()> &trigger) {
        QSignalSpy finished(m_view->engineView(), &QWebEngineView::loadFinished);
        trigger();
        return finished.wait(20000);
    };
    QVERIFY(loaded([this, &url] { m_view->navigate(url.toString()); }));
    QTRY_COMPARE(this->title(), title);
    QCOMPARE(m_fixture->dialogs.asked, asked);
    if (!proxy)
        QCOMPARE(site.requestedUrls().count(url.toString()), requests);

    // Signed in, the engine sends the same again by itself; cancelled, it asks anew.
    const bool signedIn = title != QLatin1String("Members only");
    m_fixture->dialogs.signInAnswers.enqueue(std::nullopt);
    QVERIFY(loaded([this] { m_view->refresh(); }));
    QCOMPARE(m_fixture->dialogs.asked.size(), asked.size() + (signedIn ? 0 : 1));
    QCOMPARE(this->title(), title);
}

void tst_PageRequests::signInIsNeverWrittenToDisk()
{
    // A whole session of the program's profile in folders of the test's own:
    // the page it signed in to is in its history, the password nowhere.
    QTemporaryDir home;
    LoopbackHttpServer site;
    QVERIFY(site.listen());
    site.setPage(QStringLiteral("/vault.html"), htmlPage("Vault"));
    site.setSignIn(QStringLiteral("/vault.html"), "Fight club", "fan:Sup3r-secret!");
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    session.setProcessEnvironment(environment);
    session.start(QStringLiteral(PROFILE_VISITOR),
                  {QStringLiteral("--sign-in"), QStringLiteral("fan:Sup3r-secret!"),
                   site.url(QStringLiteral("/vault.html")).toString(), QStringLiteral("document.title")});
    // The site answers from this process's event loop, which must keep running.
    QVERIFY(QTest::qWaitFor([&session] { return session.state() == QProcess::NotRunning; }, 60000));
    QCOMPARE(session.exitCode(), 0);
    QCOMPARE(QJsonDocument::fromJson(session.readAllStandardOutput()).object().value(QStringLiteral("result")),
             QJsonValue(QStringLiteral("Vault")));

    const QByteArray password = "Sup3r-secret!";
    const QList<QByteArray> secrets{password, QByteArray("fan:Sup3r-secret!").toBase64(),
                                    QByteArray(reinterpret_cast<const char *>(u"Sup3r-secret!"), 2 * password.size())};
    QStringList keeping;
    bool visitKept = false;
    QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray content = file.readAll();
        visitKept = visitKept || content.contains("/vault.html");
        for (const QByteArray &secret : secrets) {
            if (content.contains(secret))
                keeping.append(file.fileName());
        }
    }
    QVERIFY(visitKept);
    QVERIFY2(keeping.isEmpty(), qPrintable(keeping.join(QStringLiteral(", "))));
}

void tst_PageRequests::notificationsAllowedReachTheDesktop()
{
    evaluateOn(m_view, QStringLiteral("Notification.requestPermission().then(p => document.title = p), 0"));
    QPushButton *allow = barButton(shownName(m_pages) + QStringLiteral(" wants to show notifications"), QStringLiteral("Allow"));
    QVERIFY(allow);
    QCOMPARE(title(), QStringLiteral("Ringside"));
    allow->click();
    QTRY_COMPARE(title(), QStringLiteral("granted"));

    evaluateOn(m_view, QStringLiteral("let n = new Notification('Main card', {body: 'Starts <b>now</b> & late'});"
                                      "n.onshow = () => document.title = 'shown';"
                                      "n.onclick = () => document.title = 'clicked'; 0"));
    QTRY_COMPARE(m_desktop.shown.size(), 1);
    const FakeNotificationService::Shown &shown = m_desktop.shown.constFirst();
    QCOMPARE(shown.summary, QStringLiteral("Main card"));
    // The installed icon is named after the desktop entry.
    QCOMPARE(shown.icon, QGuiApplication::desktopFileName());
    QVERIFY(!shown.icon.isEmpty());
    // The service reads markup: the page's text is escaped, to be shown as written.
    QCOMPARE(shown.body, QStringLiteral("Starts &lt;b&gt;now&lt;/b&gt; &amp; late"));
    QTRY_COMPARE(title(), QStringLiteral("shown"));
    emit m_desktop.ActionInvoked(shown.id, QStringLiteral("default"));
    QTRY_COMPARE(title(), QStringLiteral("clicked"));
}

void tst_PageRequests::notificationWithNoDesktopServiceIsOnlyLogged()
{
    // Regression guard: a desktop without the service must cost the page its
    // notification, never the program.
    QDBusConnection desktop(QStringLiteral("desktop"));
    QVERIFY(desktop.unregisterService(QStringLiteral("org.freedesktop.Notifications")));
    static QStringList warnings;
    warnings.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("cannot show a page's notification")))
            warnings.append(text);
        else
            previous(type, context, text);
    });
    evaluateOn(m_view, QStringLiteral("Notification.requestPermission().then(p => document.title = p), 0"));
    const PageBar *bar = m_fixture->window->pageBar();
    QTRY_VERIFY(title() == QLatin1String("granted") || bar->isVisible());
    if (bar->isVisible())
        barButton(shownName(m_pages) + QStringLiteral(" wants to show notifications"), QStringLiteral("Allow"))->click();
    QTRY_COMPARE(title(), QStringLiteral("granted"));
    evaluateOn(m_view, QStringLiteral("new Notification('Weigh-ins'), 0"));
    QTRY_COMPARE(warnings.size(), 1);
    qInstallMessageHandler(previous);
    QVERIFY(m_fixture->window->isVisible());
    QCOMPARE(m_desktop.shown.size(), 1); // only the one of the test before
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.Notifications")));
}

void tst_PageRequests::locationDenied()
{
    evaluateOn(m_view, QStringLiteral("navigator.geolocation.getCurrentPosition(() => document.title = 'located',"
                                      " e => document.title = 'refused ' + e.code), 0"));
    QPushButton *deny = barButton(shownName(m_pages) + QStringLiteral(" wants to know your location"), QStringLiteral("Deny"));
    QVERIFY(deny);
    deny->click();
    QTRY_COMPARE(title(), QStringLiteral("refused 1")); // PERMISSION_DENIED
}

void tst_PageRequests::answerHoldsForItsOriginOnly()
{
    // Answers were once kept per host: every port of 127.0.0.1 shared one.
    LoopbackHttpServer denied;
    LoopbackHttpServer allowed;
    for (LoopbackHttpServer *server : {&denied, &allowed}) {
        QVERIFY(server->listen());
        server->setPage(QStringLiteral("/ringside.html"), ButtonsPage);
    }
    const QString ask = QStringLiteral("Notification.requestPermission().then(p => document.title = p), 0");
    const auto askOn = [this, &ask](const LoopbackHttpServer &server) {
        return loadBy(m_view, [this, &server] { m_view->navigate(server.url(QStringLiteral("/ringside.html")).toString()); })
            && evaluateOn(m_view, ask).isValid();
    };
    const QString question = QStringLiteral(" wants to show notifications");

    QVERIFY(askOn(denied));
    QPushButton *deny = barButton(shownName(denied) + question, QStringLiteral("Deny"));
    QVERIFY(deny);
    deny->click();
    QTRY_COMPARE(title(), QStringLiteral("denied"));

    // Another port of the host is another origin: it is asked, not refused.
    QVERIFY(askOn(allowed));
    QPushButton *allow = barButton(shownName(allowed) + question, QStringLiteral("Allow"));
    QVERIFY(allow);
    allow->click();
    QTRY_COMPARE(title(), QStringLiteral("granted"));

    // Each keeps its own answer.
    QVERIFY(askOn(denied));
    QTRY_COMPARE(title(), QStringLiteral("denied"));
    QVERIFY(m_fixture->window->pageBar()->isHidden());
}

int main(int argc, char *argv[])
{
    if (!privateBus().start())
        qFatal("cannot start a session bus of the test's own (dbus-daemon)");
    return runEngineTest<tst_PageRequests>(argc, argv);
}

#include "tst_pagerequests.moc"

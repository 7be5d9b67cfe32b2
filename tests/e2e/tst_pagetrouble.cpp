#include "browser/pagebar.h"
#include "enginetest.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSslConfiguration>
#include <QSslKey>
#include <QTest>
#include <QWebEngineHistory>

#include <chrono>
#include <signal.h>

using namespace std::chrono_literals;

namespace {

/// The https server's certificate: self-signed for 127.0.0.1 and localhost,
/// valid for a hundred years, made once with
///   openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days 36500 -subj "/CN=127.0.0.1"
///     -addext "subjectAltName=IP:127.0.0.1,DNS:localhost" -keyout loopback.key -out loopback.crt
QSslConfiguration selfSignedTls()
{
    QFile certificate(QStringLiteral(TEST_TLS_DIR "/loopback.crt"));
    QFile key(QStringLiteral(TEST_TLS_DIR "/loopback.key"));
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        qFatal("cannot read the test certificate in %s", TEST_TLS_DIR);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(&certificate));
    tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace

/// Pages that cannot be shown, on the real engine: a bad certificate, a
/// renderer that is killed, a page that hangs.
class tst_PageTrouble : public QObject
{
    Q_OBJECT
public:
    explicit tst_PageTrouble(LoopbackHttpServer *)
        : m_tls(selfSignedTls())
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    // The first two run before the user continues to the https host, which
    // holds for the rest of the run.
    void badCertificateIsRefusedWithAPageSayingWhy();
    void onlyAClickOnTheStandInContinues();
    void continueOpensTheSiteForTheRun();
    void untrustedPageIsSaidWhileItShows();
    void killedRendererShowsTheStoppedPageAndReloads();
    void hungPageIsStoppedFromTheBar();

private:
    bool load(const QString &address);
    /// Waits until the view shows the stand-in page titled title.
    bool showsStandIn(const QString &title);
    QString bodyText();
    /// Clicks the element with id on the page.
    void click(const QString &id);
    QString addressBox() const;

    LoopbackHttpServer m_pages;
    LoopbackHttpServer m_tls;
    std::unique_ptr<WindowFixture> m_fixture;
    EngineWebView *m_view = nullptr;
};

void tst_PageTrouble::initTestCase()
{
    QVERIFY(m_pages.listen());
    QVERIFY(m_tls.listen());
    m_pages.setPage(QStringLiteral("/card.html"), htmlPage("Card", "<p>Main event</p>"));
    m_pages.setPage(QStringLiteral("/hang.html"),
                    htmlPage("Hanging card", "<script>addEventListener('mousedown', () => { for (;;) {} })</script>",
                             "height: 100vh"));
    m_tls.setPage(QStringLiteral("/secret.html"), htmlPage("Secret card"));
    m_tls.setPage(QStringLiteral("/other.html"), htmlPage("Other secret"));
}

void tst_PageTrouble::init()
{
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile());
    QVERIFY(showOnHome(*m_fixture, m_view, m_pages.url(QStringLiteral("/card.html")).toString()));
}

void tst_PageTrouble::cleanup()
{
    m_fixture.reset();
    m_view = nullptr;
}

bool tst_PageTrouble::load(const QString &address)
{
    return loadBy(m_view, [this, &address] { m_view->navigate(address); });
}

bool tst_PageTrouble::showsStandIn(const QString &title)
{
    return QTest::qWaitFor([this, &title] { return m_view->locationName() == title && !m_view->engineView()->page()->isLoading(); }, 20000);
}

QString tst_PageTrouble::bodyText()
{
    return evaluateOn(m_view, QStringLiteral("document.body.innerText")).toString();
}

void tst_PageTrouble::click(const QString &id)
{
    const QVariantList box = evaluateOn(m_view, QStringLiteral("(() => { const r = document.getElementById('%1')"
                                                               ".getBoundingClientRect(); return [r.x + r.width / 2, "
                                                               "r.y + r.height / 2]; })()")
                                                    .arg(id))
                                 .toList();
    QCOMPARE(box.size(), 2);
    const QPoint centre(box.at(0).toInt(), box.at(1).toInt());
    QTest::mouseClick(m_view->engineView()->focusProxy(), Qt::LeftButton, {}, centre);
}

QString tst_PageTrouble::addressBox() const
{
    return m_fixture->window->controls().Combo1->currentText();
}

void tst_PageTrouble::badCertificateIsRefusedWithAPageSayingWhy()
{
    const QString card = m_view->locationURL();
    const QString secret = m_tls.url(QStringLiteral("/secret.html")).toString();
    m_view->navigate(secret);
    QVERIFY(showsStandIn(QStringLiteral("Connection not safe")));

    // The user sees the address asked for, never the stand-in's own.
    QCOMPARE(m_view->locationURL(), secret);
    QCOMPARE(addressBox(), secret);
    const QString body = bodyText();
    QVERIFY2(body.contains(QStringLiteral("The connection to 127.0.0.1 is not safe: its certificate is not trusted")),
             qPrintable(body));
    QVERIFY2(body.contains(QStringLiteral("Go back")), qPrintable(body));
    QVERIFY2(body.contains(QStringLiteral("Continue to 127.0.0.1 (unsafe)")), qPrintable(body));
    QVERIFY(m_tls.requestedUrls().isEmpty());

    // Going back leaves the stand-in behind, and nothing else was loaded.
    QVERIFY(loadBy(m_view, [this] { click(QStringLiteral("back")); }));
    QCOMPARE(m_view->locationURL(), card);
    QVERIFY(m_tls.requestedUrls().isEmpty());
}

void tst_PageTrouble::onlyAClickOnTheStandInContinues()
{
    // A page or a typed address that opens a stand-in's command link must
    // not make an exception for a host.
    const QString secret = m_tls.url(QStringLiteral("/secret.html")).toString();
    m_view->navigate(secret);
    QVERIFY(showsStandIn(QStringLiteral("Connection not safe")));
    const QString continueLink = evaluateOn(m_view, QStringLiteral("document.getElementById('continue').href")).toString();
    QVERIFY(continueLink.startsWith(QStringLiteral("brawlscope:")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused .*which was not clicked")));
    m_view->navigate(continueLink);
    QTest::qWait(500);
    QVERIFY(m_tls.requestedUrls().isEmpty());
    QCOMPARE(m_view->locationName(), QStringLiteral("Connection not safe"));

    // Nor does a web page that opens the link.
    QVERIFY(load(m_pages.url(QStringLiteral("/card.html")).toString()));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("refused .*which was not clicked")));
    evaluateOn(m_view, QStringLiteral("location.href = '%1'").arg(continueLink));
    QTest::qWait(500);
    QVERIFY(m_tls.requestedUrls().isEmpty());
    QCOMPARE(m_view->locationName(), QStringLiteral("Card"));
}

void tst_PageTrouble::continueOpensTheSiteForTheRun()
{
    const QString card = m_view->locationURL();
    const QString secret = m_tls.url(QStringLiteral("/secret.html")).toString();
    m_view->navigate(secret);
    QVERIFY(showsStandIn(QStringLiteral("Connection not safe")));

    QVERIFY(loadBy(m_view, [this] { click(QStringLiteral("continue")); }));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Secret card"));
    QCOMPARE(m_view->locationURL(), secret);
    QCOMPARE(addressBox(), secret);
    QVERIFY(m_tls.requestedUrls().contains(secret));
    // The window says that the page on display is unsafe.
    QTRY_COMPARE(m_fixture->window->pageBar()->message()->text(),
                 QStringLiteral("127.0.0.1: this page's certificate is not trusted"));
    QVERIFY(m_fixture->window->pageBar()->isVisible());

    // The stand-in became the site's entry: Back leads to the page before.
    QCOMPARE(m_view->engineView()->history()->count(), 2);
    // Other pages of the host open without asking again.
    QVERIFY(load(m_tls.url(QStringLiteral("/other.html")).toString()));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Other secret"));
    QVERIFY(loadBy(m_view, [this] { m_view->goBack(); }));
    QVERIFY(loadBy(m_view, [this] { m_view->goBack(); }));
    QCOMPARE(m_view->locationURL(), card);
}

void tst_PageTrouble::untrustedPageIsSaidWhileItShows()
{
    // Regression: after "Continue to <host> (unsafe)" nothing in the
    // window said that the page was unsafe.
    PageBar *bar = m_fixture->window->pageBar();
    QVERIFY(bar->isHidden()); // a plain http page
    const QString secret = m_tls.url(QStringLiteral("/secret.html")).toString();
    QVERIFY(load(secret));
    QTRY_VERIFY(bar->isVisible());
    QCOMPARE(bar->message()->text(), QStringLiteral("127.0.0.1: this page's certificate is not trusted"));
    QCOMPARE(bar->findChildren<QPushButton *>(), QList<QPushButton *>()); // only ×

    bar->findChild<QAbstractButton *>(QStringLiteral("pageBarClose"))->click();
    QVERIFY(bar->isHidden());
    QVERIFY(loadBy(m_view, [this] { m_view->refresh(); }));
    QTRY_VERIFY(bar->isVisible()); // back with the page, reloaded
    QVERIFY(load(m_pages.url(QStringLiteral("/card.html")).toString()));
    QTRY_VERIFY(bar->isHidden());
}

void tst_PageTrouble::killedRendererShowsTheStoppedPageAndReloads()
{
    const QString card = m_view->locationURL();
    QSignalSpy stopped(m_view, &WebView::pageStopped);
    const qint64 renderer = m_view->engineView()->page()->renderProcessPid();
    QVERIFY(renderer > 0);
    QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);

    QVERIFY(stopped.wait(20000));
    const QString reason = QStringLiteral("The page stopped: it ran out of memory, or another program killed it.");
    QCOMPARE(stopped.constFirst().constFirst().toString(), reason);
    QCOMPARE(m_fixture->window->controls().panel(2)->text(), reason);
    QCOMPARE(m_view->locationName(), QStringLiteral("Page stopped"));
    QCOMPARE(m_view->locationURL(), card);
    QCOMPARE(addressBox(), card);
    QVERIFY2(bodyText().contains(reason), qPrintable(bodyText()));

    // Reload by keyboard alone: Tab to the page's button, then Enter.
    QWidget *page = m_view->engineView()->focusProxy();
    page->setFocus();
    QTRY_VERIFY(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Tab);
    QTRY_COMPARE(evaluateOn(m_view, QStringLiteral("document.activeElement.id")).toString(), QStringLiteral("reload"));
    QVERIFY(loadBy(m_view, [page] { QTest::keyClick(page, Qt::Key_Return); }));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Card"));
    QCOMPARE(m_view->locationURL(), card);
}

void tst_PageTrouble::hungPageIsStoppedFromTheBar()
{
    m_view->setUnresponsiveTimeout(1s);
    QVERIFY(load(m_pages.url(QStringLiteral("/hang.html")).toString()));
    PageBar *bar = m_fixture->window->pageBar();
    QTest::qWait(1500); // an answering page brings no bar
    QVERIFY(bar->isHidden());
    // The page hangs when clicked; the click is what has it watched.
    QTest::mouseClick(m_view->engineView()->focusProxy(), Qt::LeftButton, {}, QPoint(40, 40));
    QTRY_VERIFY_WITH_TIMEOUT(bar->isVisible(), 20000);
    QCOMPARE(bar->message()->text(), QStringLiteral("Hanging card is not responding."));
    // The window still works while the page hangs.
    QTest::keyClick(m_fixture->window.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(m_fixture->window->controls().Combo1->hasFocus());

    QSignalSpy stopped(m_view, &WebView::pageStopped);
    auto *stop = bar->findChild<QPushButton *>(QStringLiteral("pageBarButton1"));
    QCOMPARE(stop->text(), QStringLiteral("Stop page"));
    stop->click();
    QVERIFY(stopped.wait(20000));
    QCOMPARE(stopped.constFirst().constFirst().toString(),
             QStringLiteral("The page stopped: you stopped it because it was not responding."));
    QVERIFY(bar->isHidden());
    QCOMPARE(m_view->locationName(), QStringLiteral("Page stopped"));

    // Another page of the same site opens at once: the hung renderer is gone.
    QVERIFY(load(m_pages.url(QStringLiteral("/card.html")).toString()));
    QTRY_COMPARE(m_view->locationName(), QStringLiteral("Card"));
}

int main(int argc, char *argv[])
{
    return runEngineTest<tst_PageTrouble>(argc, argv);
}

#include "tst_pagetrouble.moc"

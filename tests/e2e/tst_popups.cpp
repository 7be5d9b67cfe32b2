#include "app/browserapplication.h"
#include "browser/frmbrowser.h"
#include "browser/popupwindow.h"
#include "enginetest.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace {

/// A large target at the top left of the page, so a click near the corner hits it.
constexpr char TargetStyle[] = "style=\"display:block;width:500px;height:200px;font-size:40px\"";

QByteArray target(const char *tag, const QByteArray &attributes, const char *text)
{
    return QByteArray("<") + tag + " id=target " + attributes + " " + TargetStyle + ">" + text + "</" + tag + ">";
}

EngineWebView *viewOf(const frmBrowser *window)
{
    return qobject_cast<EngineWebView *>(window->controls().WebBrowser1);
}

/// The pop-up windows open now.
QList<PopupWindow *> popups()
{
    QList<PopupWindow *> open;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *popup = qobject_cast<PopupWindow *>(window); popup && popup->isVisible())
            open.append(popup);
    }
    return open;
}

/// Clicks the element with id "target" of view's page as a user does, until
/// done() holds; the renderer may drop the first clicks before its first
/// frame is shown.
bool clickTarget(EngineWebView *view, const std::function<bool()> &done)
{
    const QPoint corner(60, 30);
    const QString hit = QStringLiteral("(document.elementFromPoint(%1, %2) || {}).id === 'target'")
                            .arg(corner.x())
                            .arg(corner.y());
    if (!QTest::qWaitFor([&] { return evaluateOn(view, hit).toBool(); }, 10000))
        return false;
    QWidget *surface = view->engineView()->focusProxy();
    for (int attempt = 0; attempt < 10; ++attempt) {
        QTest::mouseClick(surface, Qt::LeftButton, {}, corner);
        if (QTest::qWaitFor(done, 1000))
            return true;
    }
    return false;
}

} // namespace

/// Windows that pages ask for, on the real engine with the program's own
/// composition root: a new main window for a user's click, a small pop-up
/// window for a window.open with window features, nothing (and null for
/// window.open) for a page that asks by itself.
class tst_Popups : public QObject
{
    Q_OBJECT
public:
    explicit tst_Popups(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userStartedRequestOpensAMainWindowKeepingTheOpener_data();
    void userStartedRequestOpensAMainWindowKeepingTheOpener();
    void signInPopupReportsToItsOpenerAndCloses();
    void requestWithoutAUserActionGetsNull();
    void pageCannotCloseAWindowTheUserOpened();
    void contextMenuOffersANewWindowAndNoTabs();
    void questionOfAPageBehindComesUpOverItsWindow_data();
    void questionOfAPageBehindComesUpOverItsWindow();
    void popupComesUpOverTheWindowOfItsOpener();

private:
    /// Opens two main windows on path and waits for their pages called
    /// title; the second is in front, the first behind it.
    QList<frmBrowser *> startTwo(const char *path, const char *title);

    /// Opens the program's first window on path and waits for its page
    /// called title.
    frmBrowser *start(const char *path, const char *title);

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<BrowserApplication> m_browser;
};

void tst_Popups::initTestCase()
{
    QVERIFY(m_pages.listen());
    // A page opened with window.opener names it in its title.
    m_pages.setPage(QStringLiteral("/child.html"),
                    htmlPage("Child", "<script>document.title = window.opener ? 'Child with opener' : "
                                      "'Child alone';</script>"));
    m_pages.setPage(QStringLiteral("/link.html"),
                    htmlPage("Link", target("a", "target=_blank rel=opener href=\"/child.html\"", "Open")));
    m_pages.setPage(QStringLiteral("/button.html"),
                    htmlPage("Button", target("button", "onclick=\"window.open('/child.html')\"", "Open")));
    // A "Sign in with…" flow: the opener waits for the pop-up's message.
    m_pages.setPage(QStringLiteral("/opener.html"),
                    htmlPage("Signed out",
                             "<script>window.addEventListener('message', e => { document.title = 'Got ' + e.data; });"
                             "</script>"
                             + target("button",
                                      "onclick=\"window.open('/signin.html', 'signin', 'width=420,height=360')\"",
                                      "Sign in")));
    m_pages.setPage(QStringLiteral("/signin.html"),
                    htmlPage("Sign in", "<script>function signIn() { window.opener.postMessage('signed-in', '*'); "
                                        "window.close(); }</script><button onclick=\"signIn()\">Sign in</button>"));
    m_pages.setPage(QStringLiteral("/pushy.html"),
                    htmlPage("Pushy", "<script>addEventListener('load', () => { window.advert = "
                                      "window.open('/advert.html'); });</script>"));
    m_pages.setPage(QStringLiteral("/advert.html"), htmlPage("Advert"));
    // A type the engine cannot show: it asks for a download.
    m_pages.setPage(QStringLiteral("/files/card.bin"), "fight card", "application/octet-stream");
    m_pages.setSignIn(QStringLiteral("/vault.html"), "Fight club", "fan:ring side");
    m_pages.setPage(QStringLiteral("/vault.html"), htmlPage("Vault"));
}

void tst_Popups::init()
{
    m_browser = std::make_unique<BrowserApplication>();
}

void tst_Popups::cleanup()
{
    m_browser.reset();
    QCOMPARE(popups().size(), 0);
}

frmBrowser *tst_Popups::start(const char *path, const char *title)
{
    const Launch launch{{m_pages.url(QLatin1String(path)).toString()}, QDir::currentPath()};
    frmBrowser *window = m_browser->showMainWindow(launch);
    const QString caption = QStringLiteral("Brawlscope - ") + QLatin1String(title);
    if (!QTest::qWaitFor([window, &caption] { return window->windowTitle() == caption; }, 20000))
        return nullptr;
    return window;
}

QList<frmBrowser *> tst_Popups::startTwo(const char *path, const char *title)
{
    const QString address = m_pages.url(QLatin1String(path)).toString();
    m_browser->showMainWindow({{address, address}, QDir::currentPath()});
    const QList<frmBrowser *> windows = m_browser->windows().windows();
    const QString caption = QStringLiteral("Brawlscope - ") + QLatin1String(title);
    for (frmBrowser *window : windows) {
        if (!QTest::qWaitFor([window, &caption] { return window->windowTitle() == caption; }, 20000))
            return {};
    }
    windows.constLast()->activateWindow();
    if (windows.size() != 2 || !QTest::qWaitForWindowActive(windows.constLast()))
        return {};
    return windows;
}

void tst_Popups::userStartedRequestOpensAMainWindowKeepingTheOpener_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("link with target=_blank") << "/link.html" << "Link";
    QTest::newRow("window.open on a button click") << "/button.html" << "Button";
}

void tst_Popups::userStartedRequestOpensAMainWindowKeepingTheOpener()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    const QString child = m_pages.url(QStringLiteral("/child.html")).toString();
    const qsizetype childRequests = m_pages.requestedUrls().count(child);
    frmBrowser *first = start(qPrintable(path), qPrintable(title));
    QVERIFY(first);
    QVERIFY(clickTarget(viewOf(first), [this] { return m_browser->windows().windows().size() == 2; }));
    frmBrowser *opened = m_browser->windows().windows().constLast();
    QTRY_COMPARE_WITH_TIMEOUT(opened->windowTitle(), QStringLiteral("Brawlscope - Child with opener"), 20000);
    QCOMPARE(viewOf(opened)->locationURL(), child);
    // A whole main window, opened on the page rather than on the home page.
    QCOMPARE(opened->controls().Combo1->currentText(), viewOf(opened)->locationURL());
    QCOMPARE(m_pages.requestedUrls().count(child), childRequests + 1);
    QCOMPARE(viewOf(first)->locationURL(), m_pages.url(path).toString());
    QCOMPARE(popups().size(), 0);
}

void tst_Popups::signInPopupReportsToItsOpenerAndCloses()
{
    frmBrowser *window = start("/opener.html", "Signed out");
    QVERIFY(window);
    QVERIFY(clickTarget(viewOf(window), [] { return popups().size() == 1; }));
    QPointer<PopupWindow> popup = popups().constFirst();
    const QString signIn = m_pages.url(QStringLiteral("/signin.html")).toString();
    QTRY_COMPARE_WITH_TIMEOUT(popup->windowTitle(), QStringLiteral("Sign in"), 20000);
    QCOMPARE(popup->addressLine()->text(), signIn);
    QVERIFY(popup->addressLine()->isReadOnly());
    // Its own small window: no second main window, the opener's page stays.
    QCOMPARE(m_browser->windows().windows().size(), 1);
    QTRY_COMPARE(popup->view()->size(), QSize(420, 360)); // the size the page asked for

    auto *popupView = qobject_cast<EngineWebView *>(popup->view());
    QVERIFY(popupView);
    evaluateOn(popupView, QStringLiteral("signIn(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Brawlscope - Got signed-in"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!popup, 20000);
    QVERIFY(window->isVisible());
}

void tst_Popups::requestWithoutAUserActionGetsNull()
{
    // Regression: a blocked window.open handed the page a window that led
    // nowhere, so a site could not tell the user its pop-up was blocked.
    frmBrowser *window = start("/pushy.html", "Pushy");
    QVERIFY(window);
    EngineWebView *view = viewOf(window);
    QTRY_COMPARE_WITH_TIMEOUT(evaluateOn(view, QStringLiteral("window.advert === null")).toBool(), true, 20000);
    // The same from a script run later, with no click, for a pop-up window too.
    QCOMPARE(evaluateOn(view, QStringLiteral("window.open('/advert.html', 'ad', 'width=200,height=200') === null"))
                 .toBool(),
             true);
    QCOMPARE(evaluateOn(view, QStringLiteral("window.open('/advert.html') === null")).toBool(), true);
    QCOMPARE(m_browser->windows().windows().size(), 1);
    QCOMPARE(popups().size(), 0);
    QVERIFY(!m_pages.requestedUrls().contains(m_pages.url(QStringLiteral("/advert.html")).toString()));
}

void tst_Popups::pageCannotCloseAWindowTheUserOpened()
{
    frmBrowser *window = start("/child.html", "Child alone");
    QVERIFY(window);
    evaluateOn(viewOf(window), QStringLiteral("window.close(); true"));
    // A round trip to the page after the request: the close would have come.
    QCOMPARE(evaluateOn(viewOf(window), QStringLiteral("document.title")).toString(), QStringLiteral("Child alone"));
    QCoreApplication::processEvents();
    QVERIFY(window->isVisible());
}

void tst_Popups::contextMenuOffersANewWindowAndNoTabs()
{
    frmBrowser *window = start("/link.html", "Link");
    QVERIFY(window);
    EngineWebView *view = viewOf(window);
    QVERIFY(QTest::qWaitFor(
        [view] { return evaluateOn(view, QStringLiteral("!!document.elementFromPoint(60, 30)")).toBool(); }, 10000));
    QTest::mouseClick(view->engineView()->focusProxy(), Qt::RightButton, {}, QPoint(60, 30));
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget(), 10000);
    QWidget *menu = QApplication::activePopupWidget();
    QStringList texts;
    QAction *newWindow = nullptr;
    for (QAction *action : menu->actions()) {
        texts.append(action->text());
        if (action->text() == QStringLiteral("Open link in new window"))
            newWindow = action;
    }
    QVERIFY2(newWindow, qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY2(!texts.join(QLatin1Char('|')).contains(QStringLiteral("tab"), Qt::CaseInsensitive),
             qPrintable(texts.join(QLatin1Char('|'))));
    menu->close();
    newWindow->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->windows().windows().size(), 2, 20000);
    // As in the peers, a window the user opens from the menu has no opener.
    QTRY_COMPARE_WITH_TIMEOUT(m_browser->windows().windows().constLast()->windowTitle(),
                              QStringLiteral("Brawlscope - Child alone"), 20000);
}

void tst_Popups::questionOfAPageBehindComesUpOverItsWindow_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("download") << "/files/card.bin";
    QTest::newRow("sign-in") << "/vault.html";
}

void tst_Popups::questionOfAPageBehindComesUpOverItsWindow()
{
    // The program's one dialogs object once followed the focus: the question
    // of a page behind came up over the window in front, and blocked them all.
    QFETCH(QString, path);
    const QList<frmBrowser *> windows = startTwo("/child.html", "Child alone");
    QCOMPARE(windows.size(), 2);
    frmBrowser *behind = windows.constFirst();
    frmBrowser *front = windows.constLast();
    QLineEdit *typedBehind = behind->controls().Combo1->lineEdit();
    QLineEdit *typedInFront = front->controls().Combo1->lineEdit();
    for (QLineEdit *edit : {typedBehind, typedInFront})
        edit->setFocus();

    struct Seen
    {
        QWidget *parent;
        Qt::WindowModality modality;
        QString typedInFront;
        bool typedBehind;
    };
    auto seen = std::make_shared<std::optional<Seen>>();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&poll, seen, typedBehind, typedInFront] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll.stop();
        // Keys as the window system sends them, which a modal dialog holds back.
        const QString behindBefore = typedBehind->text();
        for (QLineEdit *edit : {typedBehind, typedInFront}) {
            edit->selectAll();
            QTest::keyClick(edit->window()->windowHandle(), Qt::Key_X);
        }
        *seen = Seen{dialog->parentWidget(), dialog->windowModality(), typedInFront->text(),
                     typedBehind->text() != behindBefore};
        dialog->close();
    });
    poll.start(20);
    viewOf(behind)->navigate(m_pages.url(path).toString());
    QTRY_VERIFY_WITH_TIMEOUT(seen->has_value(), 20000);
    QCOMPARE((*seen)->parent, behind);
    QCOMPARE((*seen)->modality, Qt::WindowModal);
    QCOMPARE((*seen)->typedInFront, QStringLiteral("x"));
    QVERIFY(!(*seen)->typedBehind);
}

void tst_Popups::popupComesUpOverTheWindowOfItsOpener()
{
    // The opener was once taken to be the window in front.
    const QList<frmBrowser *> windows = startTwo("/opener.html", "Signed out");
    QCOMPARE(windows.size(), 2);
    frmBrowser *behind = windows.constFirst();
    QVERIFY((behind->geometry().center() - windows.constLast()->geometry().center()).manhattanLength() > 8);
    QVERIFY(clickTarget(viewOf(behind), [] { return popups().size() == 1; }));
    // Within the few pixels that the page's own size request moves it.
    const QPoint centre = popups().constFirst()->geometry().center();
    QVERIFY2((centre - behind->geometry().center()).manhattanLength() <= 8,
             qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // The download question offers the user's download folder: a temporary
    // home keeps the real one out of reach.
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
    return runEngineTest<tst_Popups>(argc, argv);
}

#include "tst_popups.moc"

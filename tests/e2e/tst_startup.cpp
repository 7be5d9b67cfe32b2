/*
 * Starts the whole program, through BrowserApplication and its main window, the way a user does,
 * and checks what the first start, a stored home page, a remembered address, the Exit command and
 * an unusable profile lead to. Local pages come from m_pages, and every outside request reaches
 * the proxy that runEngineTest passes in. Tests that save settings write the file at
 * IniSettingsStore::defaultFilePath(), and cleanup deletes it after each test. The last test
 * blocks the profile in one of two ways before start-up, then checks the warning that is logged
 * and the text in panel 2.
 */
#include "app/browserapplication.h"
#include "browser/frmbrowser.h"
#include "enginepure/profilelock.h"
#include "engine/webprofile.h"
#include "enginetest.h"
#include "settings/inisettingsstore.h"
#include "settings/settingskeys.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

/// The program as a user starts it: real adapters, real engine, a settings
/// file in a temporary XDG config folder, on an X server when there is one.
class tst_Startup : public QObject
{
    Q_OBJECT
public:
    // The proxy belongs to runEngineTest, which destroys this test object before the proxy.
    explicit tst_Startup(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void cleanup();
    void freshProfileOpensOnTheStartPage();
    void storedHomePageIsTheFirstPageLoaded();
    void secondStartRestoresTheRememberedAddress();
    void exitEndsTheProgramWithZeroAndWritesNothing();
    void profileOffTheRecordIsSaidInPanel2_data();
    void profileOffTheRecordIsSaidInPanel2();

private:
    LoopbackHttpServer *m_proxy;
    // Listens on port 0, so the URLs it gives carry a real port only once listen has succeeded.
    LoopbackHttpServer m_pages;
};

void tst_Startup::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/home.html"),
                    "<!DOCTYPE html><html><head><title>Loopback home</title></head><body>home</body></html>");
}

void tst_Startup::cleanup()
{
    // Deletes settings a test saved, so each test starts without a settings file.
    QFile::remove(IniSettingsStore::defaultFilePath());
}

void tst_Startup::freshProfileOpensOnTheStartPage()
{
    QVERIFY(!QFile::exists(IniSettingsStore::defaultFilePath()));
    BrowserApplication browser;
    frmBrowser *window = browser.showMainWindow();
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Brawlscope - Brawlscope Start Page"), 20000);
    QCOMPARE(window->controls().Combo1->currentText(), SettingsKeys::DefaultHomeAddress);
    // The page has the keys, never the search box's hint.
    QTRY_VERIFY(window->controls().WebBrowser1->isAncestorOf(QApplication::focusWidget()));
    // The start page loads without a single request reaching the outside proxy.
    QVERIFY2(m_proxy->requestedUrls().isEmpty(), qPrintable(m_proxy->requestedUrls().join(QLatin1Char(' '))));
    // The load reads and never writes: a fresh start leaves no settings file.
    QVERIFY(!QFile::exists(IniSettingsStore::defaultFilePath()));
}

void tst_Startup::storedHomePageIsTheFirstPageLoaded()
{
    const QString home = m_pages.url(QStringLiteral("/home.html")).toString();
    // The setting is saved before the window is shown, so the first load already uses it.
    IniSettingsStore(IniSettingsStore::defaultFilePath()).saveSetting(SettingsKeys::Home, SettingsKeys::Address, home);
    BrowserApplication browser;
    frmBrowser *window = browser.showMainWindow();
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Brawlscope - Loopback home"), 20000);
    // The server leaves favicon requests out of its record, so this list holds only the home page.
    QCOMPARE(m_pages.requestedUrls(), QStringList{home});
    QCOMPARE(window->controls().Combo1->currentText(), home);
}

void tst_Startup::secondStartRestoresTheRememberedAddress()
{
    IniSettingsStore store(IniSettingsStore::defaultFilePath());
    store.saveSetting(SettingsKeys::MostRecentUrl, SettingsKeys::LastAddress, QStringLiteral("http://www.sherdog.com/"));
    store.saveSetting(SettingsKeys::Home, SettingsKeys::Address,
                      m_pages.url(QStringLiteral("/home.html")).toString());
    BrowserApplication browser;
    frmBrowser *window = browser.showMainWindow();
    const QComboBox *addressBox = window->controls().Combo1;
    // Checked right after showing the window, without waiting for a load: the remembered address
    // is the only item in the box.
    QCOMPARE(addressBox->count(), 1);
    QCOMPARE(addressBox->itemText(0), QStringLiteral("http://www.sherdog.com/"));
}

void tst_Startup::exitEndsTheProgramWithZeroAndWritesNothing()
{
    BrowserApplication browser;
    QPointer<frmBrowser> window = browser.showMainWindow();
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Brawlscope - Brawlscope Start Page"), 20000);
    // Opens the About window first, so the checks below also see that Exit closes it.
    window->mnuaboutbrawlscope_Click();
    // Runs once exec has started the event loop, so exec returns the code that Exit produces; the
    // window as context drops the call if the window is already gone.
    QTimer::singleShot(0, window, [window] { window->menus().action(QStringLiteral("mnuexit"))->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    // The QPointer is null if the window was deleted, so a deleted window and a hidden one both
    // pass.
    QVERIFY(!window || !window->isVisible());
    QVERIFY(!window || !window->aboutWindow() || !window->aboutWindow()->isVisible());
    QVERIFY(!QFile::exists(IniSettingsStore::defaultFilePath()));
}

void tst_Startup::profileOffTheRecordIsSaidInPanel2_data()
{
    // When false, a plain file takes the place of the storage folder's parent folder.
    QTest::addColumn<bool>("heldElsewhere"); // else a file stands where the profile's folder belongs
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("panel2");
    QTest::newRow("held by another running copy")
        << true << "another Brawlscope is running on .*: this one keeps no logins or site data"
        << "Another Brawlscope is running: this window keeps no logins";
    QTest::newRow("folder cannot be made")
        << false << "this Brawlscope keeps no logins or site data"
        << "Brawlscope cannot write its profile folder: this window keeps no logins";
}

void tst_Startup::profileOffTheRecordIsSaidInPanel2()
{
    QFETCH(bool, heldElsewhere);
    QFETCH(QString, warning);
    QFETCH(QString, panel2);
    const QString storage = WebProfile::userFolders().storage;
    // Only the held row creates a lock; it is released when the test returns.
    std::optional<ProfileLock> other;
    QFile blocker(QFileInfo(storage).path());
    if (heldElsewhere) {
        other.emplace(storage);
        QCOMPARE(other->outcome(), ProfileLock::Held);
    } else {
        // Removes the parent folder and anything already in it, so the file can take its path.
        QVERIFY(QDir(QFileInfo(storage).path()).removeRecursively());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Set before start-up; the test fails unless this warning appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot make the profile folder .*")));
    }
    // Deletes the file even when a check returns early, so later tests can make the folder again.
    const auto removeBlocker = qScopeGuard([&blocker] { blocker.remove(); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    BrowserApplication browser;
    frmBrowser *window = browser.showMainWindow();
    QTRY_COMPARE_WITH_TIMEOUT(window->windowTitle(), QStringLiteral("Brawlscope - Brawlscope Start Page"), 20000);
    QTRY_COMPARE(window->controls().panel(2)->text(), panel2);
}

int main(int argc, char *argv[])
{
    // A real X server shows the start-up as users see it; without one the
    // engine renders offscreen.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    // The folder lives until main returns, so the settings path of every test points inside it.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    return runEngineTest<tst_Startup>(argc, argv);
}

#include "tst_startup.moc"

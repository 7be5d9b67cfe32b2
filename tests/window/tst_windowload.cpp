/*
 * Checks what the browser window does when it is built and loaded. WindowFixture seeds a settings
 * store, and create() or show() builds frmBrowser on fake ports. Form_Load, or the first show,
 * reads the store into the engine menu, search label, colours, tab strip, address list and
 * favourite tooltips. Further tests cover the single home-page navigation at first activation, the
 * initial focus and default button, tab and menu navigation, layout on resize and the status-bar
 * clock. Each test compares widgets and the recorded calls of the fake view and companion.
 */
#include "browser/sitetabs.h"
#include "expectedengines.h"
#include "geometry/twips.h"
#include "settings/settingskeys.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QToolBar>

using Settings = QList<std::pair<QString, QString>>; // "Section/key" -> value

namespace {

// Each path is split at its first slash, so Home/Address2 saves key Address2 in section Home; any
// further slashes stay in the key.
void seed(WindowFixture &fixture, const Settings &settings)
{
    for (const auto &[path, value] : settings)
        fixture.store.saveSetting(path.section(QLatin1Char('/'), 0, 0), path.section(QLatin1Char('/'), 1), value);
}

QStringList comboEntries(const QComboBox *combo)
{
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(combo->itemText(i));
    return entries;
}

} // namespace

class tst_WindowLoad : public QObject
{
    Q_OBJECT

private slots:
    void restoresStoredState_data();
    void restoresStoredState();
    void favouriteTooltips();
    void colours_data();
    void colours();
    void companionIsAttachedFirst();
    void centresAboveTheMiddle();
    void siteTabs();
    void homePageOpensOnceAtFirstActivation();
    void startsOnThePageWithSurfTheDefault();
    void tabAndSiteCommandsNavigate_data();
    void tabAndSiteCommandsNavigate();
    void onlyALeftClickSelectsATab();
    void loadRunsOnce();
    void engineItemMovesTheCheckMark();
    void layoutFollowsTheWindow();
    void clockWritesPanel3Only();
};

void tst_WindowLoad::restoresStoredState_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("searchTooltip");
    QTest::addColumn<QString>("homeTarget");
    QTest::addColumn<QStringList>("addressList");

    // This is the label's design text, kept when the stored engine has no start caption of its
    // own.
    const QString design = QStringLiteral("Search the Internet:");
    const QString home = SettingsKeys::DefaultHomeAddress;
    // With no engine stored, the window searches with Google.
    const ExpectedEngine google = expectedEngine(QStringLiteral("google"));
    const QStringList googleChecked{google.startCheck};
    const QString googleLabel = google.startCaption;
    // The expected check mark and caption come from the engine catalogue; an empty startCheck
    // means no item is checked, and an empty startCaption means the design label stays.
    const auto storedEngine = [&](const char *name, const QString &key) {
        const ExpectedEngine engine = expectedEngine(key);
        QTest::newRow(name) << Settings{{"Home/Engine", key}}
                            << (engine.startCheck.isEmpty() ? QStringList{} : QStringList{engine.startCheck})
                            << (engine.startCaption.isEmpty() ? design : engine.startCaption) << "" << home
                            << QStringList{""};
    };
    QTest::newRow("empty store") << Settings{} << googleChecked << googleLabel << "" << home << QStringList{""};
    storedEngine("engine abc keeps the design label", QStringLiteral("abc"));
    storedEngine("engine dogpile marks nothing", QStringLiteral("dogpile"));
    storedEngine("empty engine key marks the portal", QStringLiteral(""));
    // Engine keys are matched with case: the capitalised key matches no engine, so nothing is
    // checked and the design label shows.
    QTest::newRow("unknown engine key")
        << Settings{{"Home/Engine", "Google"}} << QStringList{} << design << "" << home << QStringList{""};
    storedEngine("group 2 engine gets its start caption", QStringLiteral("overture"));
    storedEngine("epilot start caption", QStringLiteral("epilot"));
    QTest::newRow("home page x") << Settings{{"Home/Address", "x"}} << googleChecked << googleLabel << "x" << "x"
                                 << QStringList{""};
    // A stored empty home address stays empty and is not replaced by the default.
    QTest::newRow("empty home page") << Settings{{"Home/Address", ""}} << googleChecked << googleLabel << "" << ""
                                     << QStringList{""};
    // Only MRURL/0 is read, with its blanks kept; MRURL/1 must not appear in the list.
    QTest::newRow("remembered address")
        << Settings{{"MRURL/0", " http://www.sherdog.com/ "}, {"MRURL/1", "never read"}} << googleChecked
        << googleLabel << "" << home << QStringList{" http://www.sherdog.com/ "};
}

void tst_WindowLoad::restoresStoredState()
{
    QFETCH(Settings, settings);
    QFETCH(QStringList, checked);
    QFETCH(QString, label);
    QFETCH(QString, searchTooltip);
    QFETCH(QString, homeTarget);
    QFETCH(QStringList, addressList);

    WindowFixture fixture;
    seed(fixture, settings);
    frmBrowser &window = fixture.create();
    window.Form_Load();
    const BrowserControls &c = window.controls();
    QCOMPARE(checkedEngineItems(window), checked);
    QCOMPARE(c.Label1->text(), label);
    QCOMPARE(c.Command1->toolTip(), searchTooltip);
    QCOMPARE(c.TabStrip1->tabData(0).toString(), homeTarget);
    QCOMPARE(comboEntries(c.Combo1), addressList);
    QCOMPARE(c.Combo1->currentText(), QString()); // the remembered address is in the list only
    QVERIFY(fixture.view->calls.isEmpty()); // the load never navigates
}

void tst_WindowLoad::favouriteTooltips()
{
    WindowFixture fixture;
    seed(fixture, {{"Home/Address2", "http://www.mmaweekly.com/"},
                   {"Home/Address6", "http://www.sherdog.com/ fights"},
                   {"Home/Address9", ""}});
    frmBrowser &window = fixture.create();
    window.Form_Load();
    QToolBar *toolbar = window.controls().Toolbar1;
    // Slots 1 to 10 sit at toolbar buttons 14 to 23. A slot with no stored address keeps its
    // default tooltip, and a stored empty one clears it.
    for (int slot = 1; slot <= 10; ++slot) {
        QString expected = SettingsKeys::favouriteTooltipDefault(slot);
        if (slot == 2)
            expected = QStringLiteral("http://www.mmaweekly.com/");
        else if (slot == 6)
            expected = QStringLiteral("http://www.sherdog.com/ fights");
        else if (slot == 9)
            expected.clear();
        QCOMPARE(toolbarButton(toolbar, 13 + slot)->toolTip(), expected);
    }
    // This pins the default text of slot 10 word for word.
    QCOMPARE(toolbarButton(toolbar, 23)->toolTip(), QStringLiteral("Click here to add current website to favorite #10"));
    QCOMPARE(toolbarButton(toolbar, 1)->toolTip(), QStringLiteral("Back"));
}

void tst_WindowLoad::colours_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("expected"); // invalid: the design colour stays

    const int text = QPalette::Text;
    const int base = QPalette::Base;
    // Stored colours are decimal numbers with red in the low byte: 255 is red, 65280 is green and
    // 16711680 is blue.
    QTest::newRow("address text red") << "Addressbarfontcolor" << "255" << "Combo1" << text << QColor(255, 0, 0);
    QTest::newRow("address text not a number") << "Addressbarfontcolor" << "red" << "Combo1" << text << QColor();
    QTest::newRow("address text empty") << "Addressbarfontcolor" << "" << "Combo1" << text << QColor();
    QTest::newRow("address background blue") << "Addressbarbackgroundcolor" << "16711680" << "Combo1" << base
                                              << QColor(0, 0, 255);
    // Regression: a black background used to be dropped at every start.
    QTest::newRow("address background black") << "Addressbarbackgroundcolor" << "0" << "Combo1" << base
                                               << QColor(0, 0, 0);
    QTest::newRow("search text black") << "Searchboxfontcolor" << "0" << "Text1" << text << QColor(0, 0, 0);
    QTest::newRow("search background black") << "Searchboxbackgroundcolor" << "0" << "Text1" << base
                                              << QColor(0, 0, 0);
    QTest::newRow("search background green") << "Searchboxbackgroundcolor" << "65280" << "Text1" << base
                                              << QColor(0, 255, 0);
    // Values above 16777215 or below zero are rejected, as are non-numbers and empty text, and the
    // design colour stays.
    QTest::newRow("search background too large") << "Searchboxbackgroundcolor" << "16777216" << "Text1" << base
                                                  << QColor();
    QTest::newRow("search background negative") << "Searchboxbackgroundcolor" << "-1" << "Text1" << base
                                                 << QColor();
}

void tst_WindowLoad::colours()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, box);
    QFETCH(int, role);
    QFETCH(QColor, expected);

    // A second, unseeded window supplies the design colour to compare against when the stored
    // value is rejected.
    WindowFixture designFixture;
    const QColor design = designFixture.create().findChild<QWidget *>(box)->palette().color(QPalette::ColorRole(role));

    WindowFixture fixture;
    // An engine is stored next to the colour so the test can see that the load carried on after
    // reading it.
    seed(fixture, {{QStringLiteral("Home/") + key, value}, {"Home/Engine", "lycos"}});
    frmBrowser &window = fixture.create();
    window.Form_Load();
    QCOMPARE(window.findChild<QWidget *>(box)->palette().color(QPalette::ColorRole(role)),
             expected.isValid() ? expected : design);
    // A colour that cannot be read leaves the rest of the load intact.
    QCOMPARE(window.controls().Label1->text(), QStringLiteral("Search Lycos:"));
    QCOMPARE(window.controls().TabStrip1->count(), 6);
}

void tst_WindowLoad::companionIsAttachedFirst()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    // Showing attaches the companion exactly once, then sets its flag, with the view's application
    // handle and a nonzero child.
    QCOMPARE(fixture.companion.calls, QStringList({"attachToolbar", "setToolbarFlag 1"}));
    QCOMPARE(fixture.companion.attachedApplication, fixture.view->application());
    QVERIFY(fixture.companion.attachedChild != 0);
    QVERIFY(window.controls().UCmoreToolbar->isVisible());
}

void tst_WindowLoad::centresAboveTheMiddle()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    const QRect screen = window.screen()->geometry();
    const QRect outer = window.frameGeometry();
    // Centred on the screen, then 85 twips higher; the offscreen platform
    // places a moved window's frame up to its 2-pixel border off.
    const int left = qRound((screen.width() - outer.width()) / 2.0);
    // 85 twips at 15 twips per pixel is about 5.67 pixels above centre; for example, a 1080-pixel
    // screen and a 900-pixel frame give qRound(90 - 5.67) = 84.
    const int top = qRound((screen.height() - outer.height()) / 2.0 - 85 / 15.0);
    QVERIFY2(qAbs(outer.x() - screen.x() - left) <= 2, qPrintable(QString::number(outer.x())));
    QVERIFY2(qAbs(outer.y() - screen.y() - top) <= 2, qPrintable(QString::number(outer.y())));
}

void tst_WindowLoad::siteTabs()
{
    WindowFixture fixture;
    fixture.store.saveSetting(QStringLiteral("Home"), QStringLiteral("Address"), QStringLiteral("http://127.0.0.1/home"));
    frmBrowser &window = fixture.create();
    window.Form_Load();
    const QTabBar *tabs = window.controls().TabStrip1;
    // Tab captions keep their padding blanks, and the home tab's target is the stored
    // Home/Address.
    const QList<std::pair<QString, QString>> expected = {
        {"       Home Page         ", "http://127.0.0.1/home"},
        {"       MMAWeekly      ", "http://www.mmaweekly.com/"},
        {"       SherDog       ", "http://www.sherdog.com/"},
        {"       Inside Fighting       ", "http://www.insidefighting.com/news.aspx"},
        {"       UFC.tv       ", "http://www.ufc.tv"},
        {"       PRIDE     ", "http://www.pridefc.com/"},
    };
    QCOMPARE(tabs->count(), expected.size());
    for (int i = 0; i < tabs->count(); ++i) {
        QCOMPARE(tabs->tabText(i), expected.at(i).first);
        QCOMPARE(tabs->tabData(i).toString(), expected.at(i).second);
    }
    QCOMPARE(tabs->currentIndex(), 0);
}

void tst_WindowLoad::homePageOpensOnceAtFirstActivation()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The first activation navigates once, to the default home address.
    const QStringList home = {QStringLiteral("navigate ") + SettingsKeys::DefaultHomeAddress};
    QCOMPARE(fixture.view->calls, home);

    // Activating another window and coming back must not navigate again.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(fixture.view->calls, home);
}

void tst_WindowLoad::startsOnThePageWithSurfTheDefault()
{
    // Regression: the window started in the search box with Search the
    // default button, and keys typed at once went after its hint.
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const BrowserControls &c = window.controls();
    // Focus is on the web view, not the search box, and Command2 is the default button.
    QCOMPARE(QApplication::focusWidget(), fixture.view);
    QCOMPARE(c.Text1->cursorPosition(), 0); // the hint shows from its start
    QVERIFY(c.Command2->isDefault());
    QVERIFY(!c.Command1->isDefault());

    // Keys and Return typed at once go to the view: the search hint is unchanged, and no
    // navigation beyond the home page is recorded.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(c.Text1->text(), QStringLiteral("Enter your search keyword here"));
    QVERIFY(c.Command2->isDefault());
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + SettingsKeys::DefaultHomeAddress});
}

void tst_WindowLoad::tabAndSiteCommandsNavigate_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("target");
    QTest::newRow("click tab 4") << "tab 3" << "http://www.insidefighting.com/news.aspx";
    QTest::newRow("click tab 5") << "tab 4" << "http://www.ufc.tv";
    // Clicking the tab that is already current still navigates to its target.
    QTest::newRow("click the current home tab") << "tab 0" << "http://127.0.0.1/home";
    QTest::newRow("UFC.tv on the menu bar") << "nflcom" << "http://www.ufc.tv";
    // A menu item may open a different address from the tab for the same site; here it is a deeper
    // page than the sixth tab's target.
    QTest::newRow("PRIDE on the menu bar") << "mnupride" << "http://www.pridefc.com/pride2004/index_e.htm";
    QTest::newRow("Sherdog Forum") << "mmasherdog" << "http://forums.sherdog.com/forums/forumdisplay.php?f=2";
    QTest::newRow("MMAWeekly Forum") << "mnnmmaweeklyforum" << "http://forums.mmaweekly.com/viewforum.php?f=1";
    QTest::newRow("The Ultimate Fighter Forum") << "mnuultimate" << "http://www.theultimatefighter.com/forum/";
}

void tst_WindowLoad::tabAndSiteCommandsNavigate()
{
    QFETCH(QString, how);
    QFETCH(QString, target);
    WindowFixture fixture;
    fixture.store.saveSetting(QStringLiteral("Home"), QStringLiteral("Address"), QStringLiteral("http://127.0.0.1/home"));
    frmBrowser &window = fixture.show();
    QTabBar *tabs = window.controls().TabStrip1;
    // Calls from the first activation are cleared, so only the click or command is compared.
    fixture.view->calls.clear();
    if (how.startsWith(QLatin1String("tab "))) {
        const int index = how.mid(4).toInt();
        // The index comes from the row, so "tab 3" is the fourth tab, clicked at its centre.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    } else {
        window.menus().action(how)->trigger();
        QCOMPARE(tabs->currentIndex(), 0); // a site command leaves the tab strip alone
    }
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + target});
}

void tst_WindowLoad::onlyALeftClickSelectsATab()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    QTabBar *tabs = window.controls().TabStrip1;
    fixture.view->calls.clear();
    // Right and middle clicks, on the current tab and on another one, and a wheel step over a
    // third tab, must neither select nor navigate.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mouseClick(tabs, button, {}, tabs->tabRect(0).center()); // the current tab
        QTest::mouseClick(tabs, button, {}, tabs->tabRect(2).center());
    }
    const QPoint over = tabs->tabRect(1).center();
    QWheelEvent wheel(over, tabs->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(tabs, &wheel);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_WindowLoad::loadRunsOnce()
{
    WindowFixture fixture;
    fixture.store.saveSetting(QStringLiteral("MRURL"), QStringLiteral("0"), QStringLiteral("http://www.ufc.tv"));
    frmBrowser &window = fixture.show();
    // show() already ran the load, so a second Form_Load must add no tabs, address entries or
    // companion calls.
    window.Form_Load();
    QCOMPARE(window.controls().TabStrip1->count(), 6);
    QCOMPARE(window.controls().Combo1->count(), 1);
    QCOMPARE(fixture.companion.calls, QStringList({"attachToolbar", "setToolbarFlag 1"}));
}

void tst_WindowLoad::engineItemMovesTheCheckMark()
{
    WindowFixture fixture;
    fixture.store.saveSetting(QStringLiteral("Home"), QStringLiteral("Engine"), QStringLiteral("overture"));
    frmBrowser &window = fixture.create();
    window.Form_Load();
    // Starting from a stored engine, choosing an engine checks only that item, changes the label
    // and saves its key at once.
    window.menus().action(QStringLiteral("mnulycos"))->trigger();
    QCOMPARE(checkedEngineItems(window), QStringList{"mnulycos"});
    window.menus().action(QStringLiteral("mnulycos"))->trigger(); // choosing it again keeps it checked
    QCOMPARE(checkedEngineItems(window), QStringList{"mnulycos"});
    QCOMPARE(window.controls().Label1->text(), QStringLiteral("Search Lycos:"));
    QCOMPARE(fixture.store.getSetting(QStringLiteral("Home"), QStringLiteral("Engine"), QString()),
             QStringLiteral("lycos"));
}

void tst_WindowLoad::layoutFollowsTheWindow()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.show();
    const BrowserControls &c = window.controls();
    QWidget *client = window.centralWidget();
    const auto resizeClient = [&](int width, int height) {
        // The window gets the client size plus whatever it holds around the central widget, so the
        // client ends up exactly width by height.
        window.resize(width, height + window.height() - client->height());
        // QTRY waits for the platform to apply the resize.
        QTRY_COMPARE(client->size(), QSize(width, height));
    };
    const auto sizes = [&] {
        return QList<QSize>{c.Picture1->size(), c.WebBrowser1->size(), c.TabStrip1->size()};
    };
    const int tabHeight = c.TabStrip1->height();

    // Design size: Picture1 from 1980 twips down to 50 above the bottom, the
    // web view 405 twips shorter, the tab strip as wide as the window.
    resizeClient(1144, 802);
    // At 15 twips per pixel, 1980 twips is 132 pixels and 50 is about 3, so Picture1 is 802 - 132
    // - 3 = 667 high; 405 twips is 27 pixels, which leaves 640 for the view.
    const QList<QSize> design = {QSize(1144, 667), QSize(1144, 640), QSize(1144, tabHeight)};
    QCOMPARE(sizes(), design);
    const QPoint pictureAt = c.Picture1->pos();

    // Below 2030 twips of inner height Picture1 keeps its height.
    resizeClient(900, 133);
    // 133 pixels is 1995 twips, under 2030, so the heights stay at 667 and 640 while only the
    // widths follow.
    QCOMPARE(sizes(), (QList<QSize>{QSize(900, 667), QSize(900, 640), QSize(900, tabHeight)}));

    resizeClient(700, 500);
    // Here 500 - 132 - 3 = 365, and 365 - 27 = 338.
    QCOMPARE(sizes(), (QList<QSize>{QSize(700, 365), QSize(700, 338), QSize(700, tabHeight)}));

    resizeClient(1144, 802);
    QCOMPARE(sizes(), design);
    QCOMPARE(c.Picture1->pos(), pictureAt); // resizing never moves a control
    // The status bar stays flush with the client's bottom edge.
    QCOMPARE(c.StatusBar1->geometry().bottom(), client->height() - 1);
}

void tst_WindowLoad::clockWritesPanel3Only()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.create();
    window.Form_Load();
    const BrowserControls &c = window.controls();
    QCOMPARE(c.panel(3)->text(), QString()); // the first tick comes half a second later
    c.panel(1)->setText(QStringLiteral("one"));
    c.panel(2)->setText(QStringLiteral("two"));
    // The 500 ms timer needs one tick; two seconds leaves room for a slow run.
    QTRY_VERIFY_WITH_TIMEOUT(!c.panel(3)->text().isEmpty(), 2000);
    QVERIFY2(c.panel(3)->text().contains(QRegularExpression(QStringLiteral("\\d{1,2}:\\d{2}:\\d{2}"))),
             qPrintable(c.panel(3)->text()));
    // The clock must leave the first two panels' text alone.
    QCOMPARE(c.panel(1)->text(), QStringLiteral("one"));
    QCOMPARE(c.panel(2)->text(), QStringLiteral("two"));
    QCOMPARE(c.Timer3->interval(), 500);
}

QTEST_MAIN(tst_WindowLoad)
#include "tst_windowload.moc"

/*
 * Checks the ten favourite slots, the navigation toolbar buttons and the home page against a
 * fixture with a seeded settings store, queued dialog answers and a view that records calls.
 * Editing a slot asks an input dialog preset with the stored address and stores a non-empty answer
 * exactly as typed. Using a slot from its menu item or toolbar button navigates to a stored
 * non-empty address. When the slot is absent or empty, it instead stores the page on display and
 * reports that in a message. Each slot's button shows its stored address, or a default text, as
 * its tooltip. The home tab and button read the store each time.
 */
#include "browser/favouriteslots.h"
#include "browser/navigationtoolbar.h"
#include "settings/settingskeys.h"
#include "windowfixture.h"

#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

using Seed = QHash<QString, QString>;

namespace {

/// The tooltips of the ten favourite buttons, slot 1 first.
QStringList favouriteTooltips(const BrowserControls &c)
{
    QStringList tooltips;
    // Slot n's button is toolbar index 13 + n: slot 1 at 14, slot 7 at 20 as checked later, and
    // slot 10 at 23.
    for (int slot = 1; slot <= 10; ++slot)
        tooltips.append(toolbarButton(c.Toolbar1, 13 + slot)->toolTip());
    return tooltips;
}

QStringList defaultTooltips()
{
    QStringList tooltips;
    // The defaults a slot's tooltip shows while it has no stored address.
    for (int slot = 1; slot <= 10; ++slot)
        tooltips.append(SettingsKeys::favouriteTooltipDefault(slot));
    return tooltips;
}

} // namespace

/// The favourite slots, the navigation toolbar and the home page on fake ports.
class tst_Favourites : public QObject
{
    Q_OBJECT

private slots:
    void editAsksAndStoresOneSlot_data();
    void editAsksAndStoresOneSlot();
    void editCancelledOrEmptiedChangesNothing_data();
    void editCancelledOrEmptiedChangesNothing();
    void visitOrCapture_data();
    void visitOrCapture();
    void captureStoresBeforeTheMessageAndSetsTheTooltipAfter();
    void capturedSlotIsVisitedNextTime();
    void toolbarKeyAndMenuItemDoTheSame();
    void toolbarNavigation_data();
    void toolbarNavigation();
    void homeButtonReadsTheStoreEachTime();
    void setMyHomePage_data();
    void setMyHomePage();
};

void tst_Favourites::editAsksAndStoresOneSlot_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("1") << 1 << "Enter the URL of your favorite website" << "Enter the URL of your favorite website ";
    QTest::newRow("2") << 2 << "Enter the URL of your 2nd favorite website"
                       << "Enter the URL of your 2nd favorite website ";
    QTest::newRow("3") << 3 << "Enter the URL of your 3rdd favorite website"
                       << "Enter the URL of your 3rd favorite website ";
    // Slots 4 to 10 share one pattern, where the prompt is the title plus one trailing blank.
    for (int slot = 4; slot <= 10; ++slot) {
        const QString text = QStringLiteral("Enter the URL of your %1th favorite website").arg(slot);
        QTest::newRow(qPrintable(QString::number(slot))) << slot << text << text + QLatin1Char(' ');
    }
}

void tst_Favourites::editAsksAndStoresOneSlot()
{
    QFETCH(int, slot);
    QFETCH(QString, title);
    QFETCH(QString, prompt);
    const QString key = QStringLiteral("Home/Address%1").arg(slot);
    // Seeding the slot checks that the dialog is preset with the stored address.
    HandlerFixture fixture({{key, "http://old.example/"}});
    // Stored exactly as typed, blanks and all, even when it is no address.
    fixture.dialogs.inputAnswers.enqueue(QStringLiteral("  just a word "));
    fixture.choose(QStringLiteral("mnu%1").arg(slot));

    // The fake records an input question as title, prompt and preset joined by '|'.
    QCOMPARE(fixture.dialogs.asked, QStringList{QStringLiteral("input ") + title + u'|' + prompt + "|http://old.example/"});
    QCOMPARE(fixture.store.writes, QStringList{key + "=  just a word "});
    QStringList tooltips = defaultTooltips();
    // Only the edited slot's tooltip changes; the other nine keep their defaults.
    tooltips[slot - 1] = QStringLiteral("  just a word ");
    QCOMPARE(favouriteTooltips(fixture.controls()), tooltips);
    // For the same button, toolbarButtons() is indexed one lower than toolbarButton.
    QCOMPARE(toolbarButton(fixture.controls().Toolbar1, 13 + slot)->objectName(),
             QLatin1String(toolbarButtons().at(12 + slot).key));
    // Editing only stores; it never navigates.
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_Favourites::editCancelledOrEmptiedChangesNothing_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("set slot") << Seed{{"Home/Address5", "http://www.sherdog.com/"}} << "http://www.sherdog.com/"
                              << "http://www.sherdog.com/";
    // A slot never set presets the dialog with "" and keeps its default tooltip.
    QTest::newRow("never set") << Seed{} << "" << SettingsKeys::favouriteTooltipDefault(5);
}

void tst_Favourites::editCancelledOrEmptiedChangesNothing()
{
    QFETCH(Seed, seed);
    QFETCH(QString, preset);
    QFETCH(QString, tooltip);
    // Cancel and OK on an emptied field both answer "".
    HandlerFixture fixture(seed);
    // No answer is queued, so the dialog returns "" and nothing may be written or navigated.
    fixture.choose(QStringLiteral("mnu5"));
    QCOMPARE(fixture.dialogs.asked, QStringList{QStringLiteral("input Enter the URL of your 5th favorite website|"
                                                               "Enter the URL of your 5th favorite website |")
                                                + preset});
    QVERIFY(fixture.store.writes.isEmpty());
    QCOMPARE(favouriteTooltips(fixture.controls()).at(4), tooltip);
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_Favourites::visitOrCapture_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("pageAddress");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("writes");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("tooltip");

    const QString page = QStringLiteral("http://www.sherdog.com/news/");
    // The message title is the page's name, and its text names the page's address.
    const QString added = QStringLiteral("message Sherdog News was added to your favorites|You added ") + page;
    QTest::newRow("set slot visits") << 4 << Seed{{"Home/Address4", "http://www.ufc.tv"}} << page
                                     << QStringList{"navigate http://www.ufc.tv"} << QStringList{} << QStringList{}
                                     << "http://www.ufc.tv";
    // Blanks count as a stored address and are navigated to as they are; only an absent or empty
    // value makes the slot capture.
    QTest::newRow("blanks are an address") << 4 << Seed{{"Home/Address4", "   "}} << page
                                           << QStringList{"navigate    "} << QStringList{} << QStringList{} << "   ";
    QTest::newRow("absent key captures")
        << 1 << Seed{} << page << QStringList{} << QStringList{"Home/Address1=" + page}
        << QStringList{added + " to favorite button 1.  To access the website in the future, simply click on button 1."}
        << page;
    QTest::newRow("empty key captures")
        << 6 << Seed{{"Home/Address6", ""}} << page << QStringList{} << QStringList{"Home/Address6=" + page}
        << QStringList{added + " to favorite button 6.  To access the website in the future, simply click on button 6."}
        << page;
    QTest::newRow("slot 10")
        << 10 << Seed{} << page << QStringList{} << QStringList{"Home/Address10=" + page}
        << QStringList{added
                       + " to favorite button 10.  To access the website in the future, simply click on button 10."}
        << page;
    QTest::newRow("a local file is captured like a page")
        << 2 << Seed{} << "file:///home/fan/card.html" << QStringList{}
        << QStringList{"Home/Address2=file:///home/fan/card.html"}
        << QStringList{"message Sherdog News was added to your favorites|You added file:///home/fan/card.html"
                       " to favorite button 2.  To access the website in the future, simply click on button 2."}
        << "file:///home/fan/card.html";
    // Regression: with no page on display the slot stayed empty, yet the
    // user was told an address had been added.
    QTest::newRow("no page on display: nothing added, nothing claimed")
        << 3 << Seed{} << "" << QStringList{} << QStringList{}
        << QStringList{"message Brawlscope|There is no page on display yet, so nothing was added to favorite button 3."}
        << SettingsKeys::favouriteTooltipDefault(3);
}

void tst_Favourites::visitOrCapture()
{
    QFETCH(int, slot);
    QFETCH(Seed, seed);
    QFETCH(QString, pageAddress);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, asked);
    QFETCH(QString, tooltip);
    HandlerFixture fixture(seed);
    // The captured slot stores this address and uses this name in its message title.
    fixture.view->url = pageAddress;
    fixture.view->name = QStringLiteral("Sherdog News");
    // mnufN uses slot N, while mnuN, used in the edit tests, edits it.
    fixture.choose(QStringLiteral("mnuf%1").arg(slot));
    QCOMPARE(fixture.view->calls, calls);
    QCOMPARE(fixture.store.writes, writes);
    QCOMPARE(fixture.dialogs.asked, asked);
    QCOMPARE(favouriteTooltips(fixture.controls()).at(slot - 1), tooltip);
}

void tst_Favourites::captureStoresBeforeTheMessageAndSetsTheTooltipAfter()
{
    HandlerFixture fixture;
    fixture.view->url = QStringLiteral("http://www.mmaweekly.com/");
    QStringList seenWhileShown;
    // Runs while the message box is up and records the stored address and the tooltip at that
    // moment.
    fixture.dialogs.whileMessageShown = [&] {
        seenWhileShown = {fixture.store.values.value("Home/Address8"), favouriteTooltips(fixture.controls()).at(7)};
    };
    fixture.press(QStringLiteral("eight"));
    // During the message the address is already stored, but the tooltip still shows the default;
    // it changes only afterwards.
    QCOMPARE(seenWhileShown, (QStringList{"http://www.mmaweekly.com/", SettingsKeys::favouriteTooltipDefault(8)}));
    QCOMPARE(favouriteTooltips(fixture.controls()).at(7), QStringLiteral("http://www.mmaweekly.com/"));
}

void tst_Favourites::capturedSlotIsVisitedNextTime()
{
    HandlerFixture fixture;
    fixture.view->url = QStringLiteral("http://www.pridefc.com/");
    // The first press on the empty slot captures. The second, from another page, navigates to the
    // captured address and asks nothing more, leaving one question in total.
    fixture.press(QStringLiteral("nine"));
    fixture.view->url = QStringLiteral("http://elsewhere.example/");
    fixture.press(QStringLiteral("nine"));
    QCOMPARE(fixture.view->calls, QStringList{"navigate http://www.pridefc.com/"});
    QCOMPARE(fixture.dialogs.asked.size(), 1);
}

void tst_Favourites::toolbarKeyAndMenuItemDoTheSame()
{
    for (const QString &how : {QStringLiteral("toolbar"), QStringLiteral("menu")}) {
        // Each pass builds a fresh fixture so both ways start alike. Slot 3 is seeded to show that
        // other slots are untouched.
        HandlerFixture fixture({{"Home/Address3", "http://not.seven.example/"}});
        fixture.view->url = QStringLiteral("http://www.ufc.tv/");
        fixture.view->name = QStringLiteral("UFC");
        if (how == QLatin1String("toolbar"))
            fixture.press(QStringLiteral("seven"));
        else
            fixture.choose(QStringLiteral("mnuf7"));
        QCOMPARE(fixture.store.writes, QStringList{"Home/Address7=http://www.ufc.tv/"});
        QStringList tooltips = defaultTooltips();
        tooltips[2] = QStringLiteral("http://not.seven.example/");
        tooltips[6] = QStringLiteral("http://www.ufc.tv/");
        QCOMPARE(favouriteTooltips(fixture.controls()), tooltips);
        QCOMPARE(toolbarButton(fixture.controls().Toolbar1, 20)->objectName(), QStringLiteral("seven"));
        QCOMPARE(fixture.dialogs.asked.size(), 1);
    }
}

void tst_Favourites::toolbarNavigation_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("possible"); // whether the view has somewhere to go
    QTest::addColumn<QString>("call");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("back") << "back" << true << "goBack" << QStringList{};
    // possible sets both canGoBack and canGoForward. When it is false, back and forward still call
    // the view and also show a message.
    QTest::newRow("back, nowhere to go") << "back" << false << "goBack"
                                         << QStringList{"message Brawlscope|You're as back as you're gonna get!"};
    QTest::newRow("forward") << "forward" << true << "goForward" << QStringList{};
    QTest::newRow("forward, nowhere to go") << "forward" << false << "goForward"
                                            << QStringList{"message Brawlscope|You're as foward as you're gonna get!"};
    // Stop and refresh call the view even with nothing loading or loaded, and ask nothing.
    QTest::newRow("stop, nothing loading") << "stop" << false << "stop" << QStringList{};
    QTest::newRow("refresh, nothing loaded") << "refresh" << false << "refresh" << QStringList{};
}

void tst_Favourites::toolbarNavigation()
{
    QFETCH(QString, key);
    QFETCH(bool, possible);
    QFETCH(QString, call);
    QFETCH(QStringList, asked);
    HandlerFixture fixture;
    fixture.view->canGoBack = fixture.view->canGoForward = possible;
    fixture.press(key);
    QCOMPARE(fixture.view->calls, QStringList{call});
    QCOMPARE(fixture.dialogs.asked, asked);
    // No navigation button writes settings.
    QVERIFY(fixture.store.writes.isEmpty());
}

void tst_Favourites::homeButtonReadsTheStoreEachTime()
{
    HandlerFixture fixture;
    // The first press uses the default home address, the second the value inserted afterwards, so
    // the address is read on each press.
    fixture.press(QStringLiteral("home"));
    fixture.store.values.insert(QStringLiteral("Home/Address"), QStringLiteral("http://www.mmaweekly.com/"));
    fixture.press(QStringLiteral("home"));
    QCOMPARE(fixture.view->calls, (QStringList{QStringLiteral("navigate ") + SettingsKeys::DefaultHomeAddress,
                                               "navigate http://www.mmaweekly.com/"}));
}

void tst_Favourites::setMyHomePage_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("home"); // what the Home tab and button open afterwards
    const QString start = SettingsKeys::DefaultHomeAddress;
    // With nothing stored, the dialog is preset with the default start page and OK stores it. An
    // answer is stored untrimmed, and an empty answer (Cancel) keeps the stored home.
    QTest::newRow("nothing stored: OK stores the start page") << Seed{} << start << start << start;
    QTest::newRow("a word is stored as it is") << Seed{{"Home/Address", "http://www.ufc.tv"}} << " sherdog "
                                               << "http://www.ufc.tv" << " sherdog ";
    QTest::newRow("Cancel keeps the home page") << Seed{{"Home/Address", "http://www.ufc.tv"}} << ""
                                                << "http://www.ufc.tv" << "http://www.ufc.tv";
}

void tst_Favourites::setMyHomePage()
{
    QFETCH(Seed, seed);
    QFETCH(QString, answer);
    QFETCH(QString, preset);
    QFETCH(QString, home);
    HandlerFixture fixture(seed);
    const BrowserControls &c = fixture.controls();
    // Recorded before the command, to show that setting the home page leaves the search button's
    // tooltip alone.
    const QString searchTooltip = c.Command1->toolTip();
    fixture.dialogs.inputAnswers.enqueue(answer);
    fixture.choose(QStringLiteral("mnusetmypage"));
    QCOMPARE(fixture.dialogs.asked, QStringList{QStringLiteral("input Enter the URL of your homepage|"
                                                               "Enter the URL of your homepage |")
                                                + preset});
    QCOMPARE(fixture.store.writes, answer.isEmpty() ? QStringList{} : QStringList{"Home/Address=" + answer});
    QVERIFY(fixture.view->calls.isEmpty()); // the page on display stays
    // The Home tab's data holds the home address and is updated at once.
    QCOMPARE(c.TabStrip1->tabData(0).toString(), home);
    QCOMPARE(c.Command1->toolTip(), searchTooltip); // set at start only

    // Both ways home open it at once, without a restart.
    QTest::mouseClick(c.TabStrip1, Qt::LeftButton, {}, c.TabStrip1->tabRect(2).center());
    QTest::mouseClick(c.TabStrip1, Qt::LeftButton, {}, c.TabStrip1->tabRect(0).center());
    fixture.press(QStringLiteral("home"));
    QCOMPARE(fixture.view->calls, (QStringList{"navigate http://www.sherdog.com/", QStringLiteral("navigate ") + home,
                                               QStringLiteral("navigate ") + home}));
}

QTEST_MAIN(tst_Favourites)
#include "tst_favourites.moc"

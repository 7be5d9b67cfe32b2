#include "browser/addressbox.h"
#include "expectedengines.h"
#include "search/enginecatalogue.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Seed = QHash<QString, QString>;

namespace {

QStringList entries(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list.append(combo->itemText(i));
    return list;
}

/// Which of the two buttons holds the window's default role.
QString defaultButton(const BrowserControls &c)
{
    return QStringLiteral("%1%2").arg(c.Command1->isDefault() ? "Search" : "", c.Command2->isDefault() ? "Surf" : "");
}

} // namespace

/// The address box, the search box and the engine menu on fake ports.
class tst_AddressSearch : public QObject
{
    Q_OBJECT

private slots:
    void surfVisitsAppendsAndRemembers_data();
    void surfVisitsAppendsAndRemembers();
    void hiddenPhraseOnlyAnswers();
    void refusedAddressIsNeitherListedNorRemembered();
    void pickingAnEntryVisitsItAgain();
    void leavingTheBoxNeverSurfs();
    void defaultRoleFollowsTheFocus();
    void enterGoesToTheDefaultButton_data();
    void enterGoesToTheDefaultButton();
    void searchGoesToTheStoredEngine_data();
    void searchGoesToTheStoredEngine();
    void searchingTwiceNavigatesTwice();
    void engineItem_data();
    void engineItem();
};

void tst_AddressSearch::surfVisitsAppendsAndRemembers_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("address") << "http://www.sherdog.com/";
    QTest::newRow("blanks and no scheme kept") << "  sherdog.com ";
    QTest::newRow("empty box") << "";
    QTest::newRow("phrase in another case") << "tsxqvpl ck nfi zfsi";
    QTest::newRow("phrase with a trailing blank") << "Tsxqvpl ck nfi zfsi ";
}

void tst_AddressSearch::surfVisitsAppendsAndRemembers()
{
    QFETCH(QString, text);
    HandlerFixture fixture({{"MRURL/0", "http://www.ufc.tv"}});
    const BrowserControls &c = fixture.controls();
    c.Command1->setDefault(true);
    c.Combo1->setEditText(text);
    c.Command2->click();

    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + text});
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.ufc.tv", text}));
    QCOMPARE(fixture.store.writes, (QStringList{QStringLiteral("MRURL/0=") + text, "cbocount/count=0"}));
    QCOMPARE(defaultButton(c), QStringLiteral("Surf"));
    QVERIFY(fixture.dialogs.asked.isEmpty());

    // The same address again is listed twice; only the last choice is remembered.
    c.Combo1->setEditText(QStringLiteral("http://www.mmaweekly.com/"));
    c.Command2->click();
    c.Combo1->setEditText(text);
    c.Command2->click();
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.ufc.tv", text, "http://www.mmaweekly.com/", text}));
    QCOMPARE(fixture.store.values.value("MRURL/0"), text);
    QCOMPARE(fixture.store.values.value("cbocount/count"), QStringLiteral("0"));
}

void tst_AddressSearch::hiddenPhraseOnlyAnswers()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    c.Combo1->setEditText(QStringLiteral("Tsxqvpl ck nfi zfsi"));
    c.Command2->click();
    QCOMPARE(fixture.dialogs.asked, QStringList{"message Brawlscope|hell yeah"});
    QVERIFY(fixture.view->calls.isEmpty());
    QVERIFY(fixture.store.writes.isEmpty());
    QCOMPARE(entries(c.Combo1), QStringList{""});
}

void tst_AddressSearch::refusedAddressIsNeitherListedNorRemembered()
{
    HandlerFixture fixture;
    fixture.view->acceptsTargets = false;
    const BrowserControls &c = fixture.controls();
    c.Combo1->setEditText(QStringLiteral("http://refused.example/"));
    c.Command2->click();
    QCOMPARE(fixture.view->calls, QStringList{"navigate http://refused.example/"});
    QCOMPARE(entries(c.Combo1), QStringList{""});
    QVERIFY(fixture.store.writes.isEmpty());
}

void tst_AddressSearch::pickingAnEntryVisitsItAgain()
{
    HandlerFixture fixture({{"MRURL/0", "http://www.sherdog.com/"}});
    const BrowserControls &c = fixture.controls();
    c.Combo1->setFocus();
    QTest::keyClick(c.Combo1, Qt::Key_Down); // the arrow keys pick from the list
    QCOMPARE(fixture.view->calls, QStringList{"navigate http://www.sherdog.com/"});
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.sherdog.com/", "http://www.sherdog.com/"}));
    QCOMPARE(fixture.store.writes, (QStringList{"MRURL/0=http://www.sherdog.com/", "cbocount/count=0"}));
}

void tst_AddressSearch::leavingTheBoxNeverSurfs()
{
    // Regression: the combo box reports a typed text that equals a list entry
    // as picked when the focus leaves, which visited it.
    HandlerFixture fixture({{"MRURL/0", "http://www.sherdog.com/"}});
    const BrowserControls &c = fixture.controls();
    c.Combo1->setFocus();
    QTest::keyClicks(c.Combo1, QStringLiteral("http://www.sherdog.com/"));
    c.Text1->setFocus();
    QTRY_VERIFY(c.Text1->hasFocus());
    QVERIFY(fixture.view->calls.isEmpty());
    QVERIFY(fixture.store.writes.isEmpty());
}

void tst_AddressSearch::defaultRoleFollowsTheFocus()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    c.Combo1->setFocus();
    QTRY_COMPARE(defaultButton(c), QStringLiteral("Surf"));
    c.Text1->setFocus();
    QTRY_COMPARE(defaultButton(c), QStringLiteral("Search"));
    c.Combo1->setFocus();
    QTRY_COMPARE(defaultButton(c), QStringLiteral("Surf"));

    // A key typed in the address box takes the role from Search and gives
    // it to nobody; a key typed in the search box gives it to Search.
    c.Command1->setDefault(true);
    c.Command2->setDefault(false);
    QTest::keyClick(c.Combo1, Qt::Key_A);
    QCOMPARE(defaultButton(c), QString());
    c.Text1->setFocus();
    c.Command1->setDefault(false);
    QTest::keyClick(c.Text1, Qt::Key_B);
    QCOMPARE(defaultButton(c), QStringLiteral("Search"));
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_AddressSearch::enterGoesToTheDefaultButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("defaultAfterFocus"); // the role set before Enter is pressed
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("writes");
    const QStringList remembered{"MRURL/0=fedor", "cbocount/count=0"};
    QTest::newRow("address box: Surf chooses the address") << "Combo1" << "Surf" << QStringList{"navigate fedor"}
                                                           << remembered;
    QTest::newRow("address box without a default button: visit only")
        << "Combo1" << "" << QStringList{"navigate fedor"} << QStringList{};
    QTest::newRow("search box: Search searches")
        << "Text1" << "Search" << QStringList{"navigate http://www.google.com/search?q=fedor"} << QStringList{};
}

void tst_AddressSearch::enterGoesToTheDefaultButton()
{
    QFETCH(QString, box);
    QFETCH(QString, defaultAfterFocus);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, writes);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    QWidget *target = fixture.window->findChild<QWidget *>(box);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    if (box == QLatin1String("Text1"))
        c.Text1->selectAll();
    QTest::keyClicks(target, QStringLiteral("fedor"));
    if (defaultAfterFocus.isEmpty())
        c.Command2->setDefault(false);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(fixture.view->calls, calls);
    QCOMPARE(fixture.store.writes, writes);
    QCOMPARE(entries(c.Combo1).size(), writes.isEmpty() ? 1 : 2);
    QCOMPARE(c.Text1->text(), box == QLatin1String("Text1") ? QStringLiteral("fedor")
                                                            : QStringLiteral("Enter your search keyword here"));
}

void tst_AddressSearch::searchGoesToTheStoredEngine_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("target"); // "" when nothing may happen

    QTest::newRow("no stored engine: Google") << Seed{} << "fedor" << "http://www.google.com/search?q=fedor";
    QTest::newRow("empty box") << Seed{{"Home/Engine", "google"}} << "" << "http://www.google.com/search?q=";
    QTest::newRow("the hint is searched like any text")
        << Seed{} << "Enter your search keyword here"
        << "http://www.google.com/search?q=Enter%20your%20search%20keyword%20here";
    QTest::newRow("prefix and suffix") << Seed{{"Home/Engine", "ask jeeves"}} << "ufc"
                                       << expectedEngine(QStringLiteral("ask jeeves")).searchForUfc;
    QTest::newRow("hidden engine") << Seed{{"Home/Engine", "overture"}} << "ufc"
                                   << expectedEngine(QStringLiteral("overture")).searchForUfc;
    // The keyword stays one query value, whatever it holds.
    QTest::newRow("punctuation and non-ASCII") << Seed{} << "a&b #c+d% é"
                                               << "http://www.google.com/search?q=a%26b%20%23c%2Bd%25%20%C3%A9";
    QTest::newRow("key in another case: nothing") << Seed{{"Home/Engine", "Yahoo"}} << "x" << "";
    QTest::newRow("dogpile searches though no item selects it")
        << Seed{{"Home/Engine", "dogpile"}} << "ufc" << expectedEngine(QStringLiteral("dogpile")).searchForUfc;
}

void tst_AddressSearch::searchGoesToTheStoredEngine()
{
    QFETCH(Seed, seed);
    QFETCH(QString, keyword);
    QFETCH(QString, target);
    HandlerFixture fixture(seed);
    const BrowserControls &c = fixture.controls();
    const QString label = c.Label1->text();
    c.Text1->setText(keyword);
    c.Command1->click();
    QCOMPARE(fixture.view->calls, target.isEmpty() ? QStringList{} : QStringList{QStringLiteral("navigate ") + target});
    QCOMPARE(c.Text1->text(), keyword);
    QCOMPARE(c.Label1->text(), label);
    QVERIFY(fixture.store.writes.isEmpty());
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

void tst_AddressSearch::searchingTwiceNavigatesTwice()
{
    HandlerFixture fixture;
    fixture.controls().Text1->setText(QStringLiteral("Silva"));
    fixture.controls().Command1->click();
    fixture.controls().Command1->click();
    const QString search = QStringLiteral("navigate http://www.google.com/search?q=Silva");
    QCOMPARE(fixture.view->calls, (QStringList{search, search}));
}

void tst_AddressSearch::engineItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption"); // "" leaves the label as it was
    for (const ExpectedEngine &engine : expectedEngines()) {
        if (!engine.menuItem.isEmpty())
            QTest::newRow(qPrintable(engine.menuItem)) << engine.menuItem << engine.key << engine.selectionCaption;
    }
}

void tst_AddressSearch::engineItem()
{
    QFETCH(QString, item);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    // A hidden engine checked at start must lose its mark too.
    HandlerFixture fixture({{"Home/Engine", "cnnnews"}});
    const BrowserControls &c = fixture.controls();
    c.Label1->setText(QStringLiteral("Previous caption:"));
    fixture.choose(item);
    QCOMPARE(c.Label1->text(), caption.isEmpty() ? QStringLiteral("Previous caption:") : caption);
    QCOMPARE(fixture.store.writes, QStringList{QStringLiteral("Home/Engine=") + key});
    QCOMPARE(checkedEngineItems(*fixture.window), QStringList{item});
    QVERIFY(fixture.view->calls.isEmpty());
    QCOMPARE(c.Text1->text(), QStringLiteral("Enter your search keyword here"));

    // The next search goes to the engine chosen.
    c.Command1->click();
    QCOMPARE(fixture.view->calls.size(), 1);
    QVERIFY(fixture.view->calls.constFirst().startsWith(QStringLiteral("navigate ") + FindEngine(key)->prefix));
}

QTEST_MAIN(tst_AddressSearch)
#include "tst_addresssearch.moc"

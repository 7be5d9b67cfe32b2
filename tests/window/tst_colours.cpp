/*
 * Checks the four colour commands of the address and search boxes against a fixture whose colour
 * dialog returns queued answers and whose store records writes as "key=value". On OK, a command
 * sets one palette role of one box and stores the colour as a number; an invalid QColor answer
 * acts as Cancel. The dialog opens on the last colour confirmed by any of the four commands,
 * starting from black, and never on a box's colour or a stored value.
 */
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Reads the colour a box's palette holds for one role, which is what the commands change.
QColor colourOf(const QWidget *box, QPalette::ColorRole role)
{
    return box->palette().color(role);
}

} // namespace

/// The four colour commands of the address and search boxes, on fake ports.
class tst_Colours : public QObject
{
    Q_OBJECT

private slots:
    void commandColoursItsBoxAndStoresTheValue_data();
    void commandColoursItsBoxAndStoresTheValue();
    void dialogOpensOnTheLastConfirmedColour();
    void okOnTheFirstUseStoresBlack();
    void designColoursIgnoreTheDesktopTheme();
};

void tst_Colours::commandColoursItsBoxAndStoresTheValue_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("key");
    QTest::newRow("address text") << "mnuchangefontcoloraddressbar" << "Combo1" << int(QPalette::Text)
                                  << "Addressbarfontcolor";
    QTest::newRow("address background") << "mnuchangebackgroundcoloraddressbar" << "Combo1" << int(QPalette::Base)
                                        << "Addressbarbackgroundcolor";
    QTest::newRow("search text") << "mnuchangefontcolorsearchbox" << "Text1" << int(QPalette::Text)
                                 << "Searchboxfontcolor";
    QTest::newRow("search background") << "mnuchangebackgroundcolorsearchbox" << "Text1" << int(QPalette::Base)
                                       << "Searchboxbackgroundcolor";
}

void tst_Colours::commandColoursItsBoxAndStoresTheValue()
{
    QFETCH(QString, item);
    QFETCH(QString, box);
    QFETCH(int, role);
    QFETCH(QString, key);
    HandlerFixture fixture;
    QWidget *target = fixture.window->findChild<QWidget *>(box);
    QWidget *other = fixture.window->findChild<QWidget *>(box == QLatin1String("Combo1") ? "Text1" : "Combo1");
    const QPalette otherBefore = other->palette();

    // The 197121 expected in the store write follows this packing: red lowest, then green times
    // 256, then blue times 65536.
    fixture.dialogs.colourAnswers.enqueue(QColor(1, 2, 3)); // 1 + 2*256 + 3*65536
    fixture.choose(item);
    QCOMPARE(colourOf(target, QPalette::ColorRole(role)), QColor(1, 2, 3));
    QCOMPARE(fixture.store.writes, QStringList{QStringLiteral("Home/") + key + QStringLiteral("=197121")});
    // Only the chosen box changes; the other box keeps its whole palette.
    QCOMPARE(other->palette(), otherBefore);

    // Cancel changes nothing, and the next dialog still opens on the colour confirmed.
    fixture.dialogs.colourAnswers.enqueue(QColor());
    fixture.choose(item);
    fixture.choose(item);
    // The first question opens on black. Both later ones open on #010203, the colour confirmed,
    // even after the cancelled one.
    QCOMPARE(fixture.dialogs.asked, (QStringList{"colour #000000", "colour #010203", "colour #010203"}));
    QCOMPARE(colourOf(target, QPalette::ColorRole(role)), QColor(1, 2, 3));
    // Still a single write, so neither later dialog stored anything.
    QCOMPARE(fixture.store.writes.size(), 1);
}

void tst_Colours::dialogOpensOnTheLastConfirmedColour()
{
    // Neither the boxes nor the stored values preset the dialog.
    HandlerFixture fixture({{"Home/Searchboxfontcolor", "65280"}});
    fixture.dialogs.colourAnswers.enqueue(Qt::red);
    fixture.choose(QStringLiteral("mnuchangebackgroundcoloraddressbar"));
    fixture.dialogs.colourAnswers.enqueue(QColor());
    fixture.choose(QStringLiteral("mnuchangefontcolorsearchbox"));
    QCOMPARE(fixture.dialogs.asked, (QStringList{"colour #000000", "colour #ff0000"}));
    // The seeded 65280 is 255 × 256, green in the packing above. It was applied to the search text
    // at start and survives the cancelled dialog.
    QCOMPARE(colourOf(fixture.controls().Text1, QPalette::Text), QColor(Qt::green));
    // Red packs to 255, with green and blue zero.
    QCOMPARE(fixture.store.writes, QStringList{"Home/Addressbarbackgroundcolor=255"});
}

void tst_Colours::okOnTheFirstUseStoresBlack()
{
    HandlerFixture fixture;
    // Black is a valid colour, so it counts as OK and is stored as 0, unlike the invalid Cancel
    // answer.
    fixture.dialogs.colourAnswers.enqueue(Qt::black);
    fixture.choose(QStringLiteral("mnuchangebackgroundcolorsearchbox"));
    QCOMPARE(fixture.store.writes, QStringList{"Home/Searchboxbackgroundcolor=0"});
    QCOMPARE(colourOf(fixture.controls().Text1, QPalette::Base), QColor(Qt::black));
}

void tst_Colours::designColoursIgnoreTheDesktopTheme()
{
    // A dark application palette active while the window is built must not reach the boxes, which
    // keep white base and black text. The desktop palette is restored right after construction, so
    // the fixture is the only thing built under the dark one.
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    QApplication::setPalette(dark);
    HandlerFixture fixture;
    QApplication::setPalette(desktop);
    for (QWidget *box : {static_cast<QWidget *>(fixture.controls().Combo1), static_cast<QWidget *>(fixture.controls().Text1)}) {
        QCOMPARE(colourOf(box, QPalette::Base), QColor(Qt::white));
        QCOMPARE(colourOf(box, QPalette::Text), QColor(Qt::black));
    }
}

QTEST_MAIN(tst_Colours)
#include "tst_colours.moc"

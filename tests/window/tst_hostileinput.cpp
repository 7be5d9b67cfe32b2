#include "browser/favouriteslots.h"
#include "browser/navigationtoolbar.h"
#include "shell/safefilename.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QUrl>

namespace {

QString everyAsciiPunctuation()
{
    QString text;
    for (char c = 0x21; c < 0x7f; ++c) {
        if (!QChar::fromLatin1(c).isLetterOrNumber())
            text += QLatin1Char(c);
    }
    return text;
}

QString withNul(const char *before, const char *after)
{
    return QLatin1String(before) + QChar(0) + QLatin1String(after);
}

/// A title or address meant to break whatever shows or files it.
QString hostileTitle()
{
    return QStringLiteral("../../etc/passwd /x ") + QChar(0) + QStringLiteral("<script>alert(\"x\")</script> 'q' ")
        + QString(10000, u'T');
}

QStringList filesUnder(const QString &root)
{
    QStringList paths;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    return paths;
}

} // namespace

/// Hostile text from the user, a page or a hand-edited settings file, on the
/// real window with fake ports. Each row says what the window must do.
class tst_HostileInput : public QObject
{
    Q_OBJECT

private slots:
    void typedAddressIsVisitedAndRememberedExactly_data();
    void typedAddressIsVisitedAndRememberedExactly();
    void keywordStaysOneQueryValue_data();
    void keywordStaysOneQueryValue();
    void blankAnswersAreStoredAsTyped_data();
    void blankAnswersAreStoredAsTyped();
    void storedColourIsReadOrIgnored_data();
    void storedColourIsReadOrIgnored();
    void hostilePageTitle();
};

void tst_HostileInput::typedAddressIsVisitedAndRememberedExactly_data()
{
    // Expected for every row: the view gets the text unchanged (the engine
    // decides what it can show), the list gains it, MRURL/0 holds it.
    QTest::addColumn<QString>("text");
    // Regression: the box kept only the first 32767 characters of a paste.
    QTest::newRow("1 MB") << QStringLiteral("http://www.sherdog.com/") + QString(1024 * 1024, u'a');
    QTest::newRow("control characters") << QStringLiteral("http://a/\t\r\n\x01\x1b");
    QTest::newRow("NUL") << withNul("http://a/", "b");
    QTest::newRow("right-to-left marks") << QStringLiteral("http://a/\u202Egpj.exe\u200F");
    QTest::newRow("javascript:") << "javascript:alert(document.cookie)";
    QTest::newRow("file:") << "file:///etc/passwd";
    QTest::newRow("data:") << "data:text/html,<script>alert(1)</script>";
    QTest::newRow("view-source:") << "view-source:http://www.sherdog.com/";
    QTest::newRow("invalid percent escapes") << "http://a/%zz%4%";
}

void tst_HostileInput::typedAddressIsVisitedAndRememberedExactly()
{
    QFETCH(QString, text);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    c.Combo1->setEditText(text);
    c.Command2->click();
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + text});
    QCOMPARE(c.Combo1->itemText(c.Combo1->count() - 1), text);
    QCOMPARE(fixture.store.values.value(QStringLiteral("MRURL/0")), text);
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

void tst_HostileInput::keywordStaysOneQueryValue_data()
{
    // Expected: one navigation to Google's prefix and the keyword encoded,
    // which decodes back to exactly the keyword.
    QTest::addColumn<QString>("keyword");
    QTest::newRow("every ASCII punctuation mark") << everyAsciiPunctuation();
    QTest::newRow("emoji") << QStringLiteral("🥊 Fedor 🇷🇺");
    // Regression: the search box cut a long keyword short without a word.
    QTest::newRow("100 KB") << QString(100 * 1024, u'k');
    QTest::newRow("NUL and line breaks") << withNul("a\r\nb", "c");
}

void tst_HostileInput::keywordStaysOneQueryValue()
{
    QFETCH(QString, keyword);
    HandlerFixture fixture;
    fixture.controls().Text1->setText(keyword);
    fixture.controls().Command1->click();
    QCOMPARE(fixture.view->calls.size(), 1);
    const QString prefix = QStringLiteral("navigate http://www.google.com/search?q=");
    const QString call = fixture.view->calls.constFirst();
    QVERIFY(call.startsWith(prefix));
    const QString encoded = call.mid(prefix.size());
    QVERIFY2(!encoded.contains(u'&') && !encoded.contains(u'#') && !encoded.contains(u' '), qPrintable(encoded.left(200)));
    QCOMPARE(QUrl::fromPercentEncoding(encoded.toLatin1()), keyword);
}

void tst_HostileInput::blankAnswersAreStoredAsTyped_data()
{
    // Expected: blanks are an answer, not a Cancel: stored exactly, shown
    // where the answer goes, and visited as they are.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answer");
    QTest::newRow("favourite, one blank") << "mnu4" << " ";
    QTest::newRow("favourite, tabs and blanks") << "mnu4" << " \t  ";
    QTest::newRow("home page, blanks") << "mnusetmypage" << "   ";
}

void tst_HostileInput::blankAnswersAreStoredAsTyped()
{
    QFETCH(QString, item);
    QFETCH(QString, answer);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    fixture.dialogs.inputAnswers.enqueue(answer);
    fixture.choose(item);
    if (item == QLatin1String("mnu4")) {
        QCOMPARE(fixture.store.writes, QStringList{QStringLiteral("Home/Address4=") + answer});
        QCOMPARE(toolbarButton(c.Toolbar1, 17)->toolTip(), answer);
        fixture.press(QStringLiteral("four"));
    } else {
        QCOMPARE(fixture.store.writes, QStringList{QStringLiteral("Home/Address=") + answer});
        QCOMPARE(c.TabStrip1->tabData(0).toString(), answer);
        fixture.press(QStringLiteral("home"));
    }
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + answer});
}

void tst_HostileInput::storedColourIsReadOrIgnored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("expected"); // invalid: the design colour (black text) stays
    QTest::newRow("-1: not a colour") << "-1" << QColor();
    QTest::newRow("16777216: one past white") << "16777216" << QColor();
    QTest::newRow("99999999999: beyond 32 bits") << "99999999999" << QColor();
    QTest::newRow("0x10: not decimal") << "0x10" << QColor();
    QTest::newRow("2.5: not whole") << "2.5" << QColor();
    QTest::newRow("' 255': blanks around a number are read") << " 255" << QColor(255, 0, 0);
    // Regression: the conversion stopped at the NUL and read 25.
    QTest::newRow("NUL inside") << withNul("25", "5") << QColor();
}

void tst_HostileInput::storedColourIsReadOrIgnored()
{
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    HandlerFixture fixture({{"Home/Addressbarfontcolor", stored}, {"Home/Engine", "lycos"}});
    QCOMPARE(fixture.controls().Combo1->palette().color(QPalette::Text), expected.isValid() ? expected : Qt::black);
    QCOMPARE(fixture.controls().TabStrip1->count(), 6); // the rest of the load ran
}

void tst_HostileInput::hostilePageTitle()
{
    // A page's title reaches the caption, a capture message and a favourite's
    // file name; none of them may break or lead out of place.
    HandlerFixture fixture;
    const QString title = hostileTitle();
    fixture.view->url = QStringLiteral("http://www.sherdog.com/");
    fixture.view->name = title;
    emit fixture.view->navigateComplete2(QString());
    QCOMPARE(fixture.window->windowTitle().size(), QStringLiteral("Brawlscope - ").size() + title.size());
    QVERIFY(fixture.window->windowTitle().endsWith(QString(100, u'T')));

    fixture.choose(QStringLiteral("mnuf5"));
    QCOMPARE(fixture.dialogs.asked.constLast(),
             QStringLiteral("message ") + title + QStringLiteral(" was added to your favorites|You added http://www.sherdog.com/"
                                                                 " to favorite button 5.  To access the website in the "
                                                                 "future, simply click on button 5."));

    fixture.controls().Combo1->setEditText(QStringLiteral("http://www.sherdog.com/"));
    fixture.dialogs.favouriteAnswers.enqueue(title);
    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));
    const QStringList files = filesUnder(QFileInfo(fixture.shell.favouritesFolder()).path());
    QCOMPARE(files.size(), 1);
    QCOMPARE(QFileInfo(files.constFirst()).absolutePath(), QDir(fixture.shell.favouritesFolder()).absolutePath());
    QCOMPARE(QFileInfo(files.constFirst()).fileName(), safeFileName(title, QStringLiteral("Favorite")) + ".url");
}

QTEST_MAIN(tst_HostileInput)
#include "tst_hostileinput.moc"

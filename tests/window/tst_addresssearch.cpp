/*
 * Exercises a browser window's address box (Combo1), search box (Text1), Search (Command1) and
 * Surf (Command2) buttons and engine menu through HandlerFixture, whose fake view records each
 * navigation as "navigate <url>", whose fake store records each write as "key=value", and whose
 * fake dialogs record each message shown. Each test builds a fresh fixture, optionally seeded with
 * stored settings, then drives the controls with clicks, keys, drag-and-drop or wheel events. It
 * then compares those recorded lists, the combo's entries and which button holds the default role.
 * Each data-driven test has a _data slot that supplies rows and a test slot that fetches the same
 * columns.
 */
#include "browser/addressbox.h"
#include "expectedengines.h"
#include "search/enginecatalogue.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

using Seed = QHash<QString, QString>;

namespace {

// Reads item texts in index order, so comparisons catch duplicates and reordering; an unseeded
// fixture's combo gives {""}.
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
    // Concatenates the names of the buttons reporting isDefault: "Search" or "Surf" when only one
    // does, "SearchSurf" when both do, and an empty string when neither does. One compare can then
    // pin the exact role.
    return QStringLiteral("%1%2").arg(c.Command1->isDefault() ? "Search" : "", c.Command2->isDefault() ? "Surf" : "");
}

/// Raises the page event named as the window's handler calls it.
void raisePageEvent(FakeWebView *view, const QString &event)
{
    // Any name other than the first two falls through to documentComplete. Both URL-carrying
    // signals pass the view's current url, which callers set before raising the event.
    if (event == QLatin1String("CommandStateChange"))
        emit view->commandStateChange(WebView::NavigateBack, true);
    else if (event == QLatin1String("NavigateComplete2"))
        emit view->navigateComplete2(view->url);
    else
        emit view->documentComplete(view->url);
}

// PageOne and PageTwo differ only in their last character. Typing PageTwo minus that character,
// raising a page event, and then typing the last character puts the event in the middle of an
// edit.
const QString PageOne = QStringLiteral("http://127.0.0.1:8000/t/1");
const QString PageTwo = QStringLiteral("http://127.0.0.1:8000/t/2");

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
    void dropReplacesTheTextAndSurfs_data();
    void dropReplacesTheTextAndSurfs();
    void leavingTheBoxNeverSurfs();
    void wheelOverTheClosedBoxNeverSurfs_data();
    void wheelOverTheClosedBoxNeverSurfs();
    void defaultRoleFollowsTheFocus();
    void typingSurvivesLatePageEvents_data();
    void typingSurvivesLatePageEvents();
    void endOfTheEditLetsPageEventsWriteAgain_data();
    void endOfTheEditLetsPageEventsWriteAgain();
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
    // Each row's text goes into the address box verbatim and is expected verbatim in the
    // navigation, the list and the store, untrimmed and without an added scheme.
    QTest::addColumn<QString>("text");
    QTest::newRow("address") << "http://www.sherdog.com/";
    QTest::newRow("blanks and no scheme kept") << "  sherdog.com ";
    QTest::newRow("empty box") << "";
    // These two rows differ from the phrase in hiddenPhraseOnlyAnswers only by case or by a
    // trailing blank, so they must navigate like any other text.
    QTest::newRow("phrase in another case") << "tsxqvpl ck nfi zfsi";
    QTest::newRow("phrase with a trailing blank") << "Tsxqvpl ck nfi zfsi ";
}

void tst_AddressSearch::surfVisitsAppendsAndRemembers()
{
    QFETCH(QString, text);
    // The seed remembers one address, so the combo starts with exactly that entry and the surfed
    // text is appended after it.
    HandlerFixture fixture({{"MRURL/0", "http://www.ufc.tv"}});
    const BrowserControls &c = fixture.controls();
    // Search is made default first, so the role check below shows that clicking Surf moves the
    // role away from Search.
    c.Command1->setDefault(true);
    c.Combo1->setEditText(text);
    c.Command2->click();

    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + text});
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.ufc.tv", text}));
    // The address goes to slot MRURL/0 and the count is written as "0" afterwards, in that order.
    QCOMPARE(fixture.store.writes, (QStringList{QStringLiteral("MRURL/0=") + text, "cbocount/count=0"}));
    QCOMPARE(defaultButton(c), QStringLiteral("Surf"));
    // Ordinary text, including the case and blank variants of the phrase, opens no dialog.
    QVERIFY(fixture.dialogs.asked.isEmpty());

    // The same address again is listed twice; only the last choice is remembered.
    c.Combo1->setEditText(QStringLiteral("http://www.mmaweekly.com/"));
    c.Command2->click();
    c.Combo1->setEditText(text);
    c.Command2->click();
    // Entries are appended without removing duplicates: the seed, then each of the three surfed
    // texts, so text appears twice.
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.ufc.tv", text, "http://www.mmaweekly.com/", text}));
    // Repeated surfs keep rewriting slot 0 and the count stays 0, so only the latest address is
    // stored.
    QCOMPARE(fixture.store.values.value("MRURL/0"), text);
    QCOMPARE(fixture.store.values.value("cbocount/count"), QStringLiteral("0"));
}

void tst_AddressSearch::hiddenPhraseOnlyAnswers()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    // Only this exact spelling, capitalised and without a trailing blank, brings up the message
    // instead of navigating.
    c.Combo1->setEditText(QStringLiteral("Tsxqvpl ck nfi zfsi"));
    c.Command2->click();
    QCOMPARE(fixture.dialogs.asked, QStringList{"message Brawlscope|hell yeah"});
    QVERIFY(fixture.view->calls.isEmpty());
    QVERIFY(fixture.store.writes.isEmpty());
    // The combo keeps only the initial empty entry of an unseeded fixture, so the phrase is never
    // listed.
    QCOMPARE(entries(c.Combo1), QStringList{""});
}

void tst_AddressSearch::refusedAddressIsNeitherListedNorRemembered()
{
    HandlerFixture fixture;
    // With acceptsTargets cleared, the navigate call is still recorded, but nothing is appended or
    // written. Listing and remembering therefore depend on the view accepting the target.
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
    // The test expects a key pick to count like Surf: the entry is navigated, appended a second
    // time and written back to slot 0.
    QTest::keyClick(c.Combo1, Qt::Key_Down); // the arrow keys pick from the list
    QCOMPARE(fixture.view->calls, QStringList{"navigate http://www.sherdog.com/"});
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.sherdog.com/", "http://www.sherdog.com/"}));
    QCOMPARE(fixture.store.writes, (QStringList{"MRURL/0=http://www.sherdog.com/", "cbocount/count=0"}));
}

void tst_AddressSearch::dropReplacesTheTextAndSurfs_data()
{
    // An empty url list makes a text-only drop, and a null text leaves the text format unset. A
    // URL-only drop is therefore distinct from a drop with an empty text.
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("surfed");
    // When a link carries both its URL and its words, the URL is what is shown and visited.
    QTest::newRow("a link from a page, with its words")
        << QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:8800/card2.html"))}
        << "Fight card link (page two)" << "http://127.0.0.1:8800/card2.html";
    QTest::newRow("a file") << QList<QUrl>{QUrl(QStringLiteral("file:///home/fan/card.html"))} << QString()
                            << "file:///home/fan/card.html";
    // The leading blank and the trailing newline are trimmed before surfing.
    QTest::newRow("an address as text") << QList<QUrl>{} << " http://www.sherdog.com/\n"
                                        << "http://www.sherdog.com/";
    // As in the peers, words go where typed words would.
    QTest::newRow("words on two lines") << QList<QUrl>{} << "ufc 300\nmain card" << "ufc 300 main card";
}

void tst_AddressSearch::dropReplacesTheTextAndSurfs()
{
    // Regression: a dropped link's words went into the middle of the
    // address shown ("http://127.0.0.1:880Fight card link (page two)0/…"),
    // and nothing was visited.
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, surfed);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    // The box already shows PageOne, so a drop has to replace the whole text, not insert at the
    // drop point.
    c.Combo1->setEditText(PageOne);
    c.Text1->setFocus(); // the search box in use: Search holds the default role
    // Focus changes are delivered through events, so the role is polled rather than read at once.
    QTRY_COMPARE(defaultButton(c), QStringLiteral("Search"));
    QMimeData data;
    data.setUrls(urls);
    // isNull, not isEmpty: a QString() row sets no text format at all.
    if (!text.isNull())
        data.setText(text);

    // Dropped on the middle of the text, through the window as a drag from
    // outside arrives.
    QWindow *window = fixture.window->windowHandle();
    // The point is mapped into window coordinates because the events are sent to the QWindow, and
    // Qt routes them to the widget under that point.
    const QPoint where = c.Combo1->lineEdit()->mapTo(fixture.window.get(), c.Combo1->lineEdit()->rect().center());
    QDragEnterEvent enter(where, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    // Unless the drag enter is accepted, Qt never delivers the following drop to the widget.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(where, Qt::CopyAction | Qt::LinkAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
    QVERIFY(drop.isAccepted());

    QCOMPARE(c.Combo1->currentText(), surfed);
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + surfed});
    QCOMPARE(entries(c.Combo1).constLast(), surfed);
    QCOMPARE(fixture.store.writes, (QStringList{QStringLiteral("MRURL/0=") + surfed, "cbocount/count=0"}));
    // A drop surfs like the Surf button, so the role moves from Search to Surf, even though the
    // search box had focus.
    QCOMPARE(defaultButton(c), QStringLiteral("Surf"));
}

void tst_AddressSearch::leavingTheBoxNeverSurfs()
{
    // Regression: the combo box reports a typed text that equals a list entry
    // as picked when the focus leaves, which visited it.
    HandlerFixture fixture({{"MRURL/0", "http://www.sherdog.com/"}});
    const BrowserControls &c = fixture.controls();
    c.Combo1->setFocus();
    // The typed text equals the remembered entry exactly. That is the case the combo can report as
    // a pick on focus loss.
    QTest::keyClicks(c.Combo1, QStringLiteral("http://www.sherdog.com/"));
    c.Text1->setFocus();
    // The focus change is processed asynchronously, so the test waits for it before checking that
    // nothing was visited.
    QTRY_VERIFY(c.Text1->hasFocus());
    QVERIFY(fixture.view->calls.isEmpty());
    QVERIFY(fixture.store.writes.isEmpty());
}

void tst_AddressSearch::wheelOverTheClosedBoxNeverSurfs_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("notch"); // the wheel's angle delta
    // 120 is one standard wheel notch in Qt's angle delta units, and the sign picks the direction.
    // Each direction is tried with and without focus.
    QTest::newRow("unfocused, towards the user") << false << -120;
    QTest::newRow("unfocused, away from the user") << false << 120;
    QTest::newRow("focused, towards the user") << true << -120;
    QTest::newRow("focused, away from the user") << true << 120;
}

void tst_AddressSearch::wheelOverTheClosedBoxNeverSurfs()
{
    // Regression: one notch picked the next entry of the list and surfed to
    // it, overwriting the remembered address; right after start that was the
    // remembered address itself.
    QFETCH(bool, focused);
    QFETCH(int, notch);
    HandlerFixture fixture({{"MRURL/0", "http://www.sherdog.com/"}});
    const BrowserControls &c = fixture.controls();
    // The seeded entry plus two more, with index 1 current, leaves an entry on both sides, so a
    // notch in either direction could move the selection.
    c.Combo1->addItem(QStringLiteral("http://www.ufc.tv"));
    c.Combo1->addItem(QStringLiteral("http://www.mmaweekly.com/"));
    c.Combo1->setCurrentIndex(1); // an entry on either side
    // "typed" matches no entry, so any index change would show up as a changed current text.
    c.Combo1->setEditText(QStringLiteral("typed"));
    if (focused) {
        c.Combo1->setFocus();
        QTRY_VERIFY(c.Combo1->hasFocus());
    }
    // The line edit is what lies under the pointer; the box gets the wheel from it.
    for (QWidget *under : {static_cast<QWidget *>(c.Combo1->lineEdit()), static_cast<QWidget *>(c.Combo1)}) {
        const QPointF centre = QRectF(under->rect()).center();
        // Local and global positions agree, the pixel delta is empty and only the vertical angle
        // delta is set, as from a plain mouse wheel.
        QWheelEvent wheel(centre, under->mapToGlobal(centre), {}, QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(under, &wheel);
    }
    QVERIFY(fixture.view->calls.isEmpty());
    QVERIFY(fixture.store.writes.isEmpty());
    QCOMPARE(c.Combo1->currentText(), QStringLiteral("typed"));
    // The list keeps its three entries in order, so the wheel neither reorders nor appends.
    QCOMPARE(entries(c.Combo1), (QStringList{"http://www.sherdog.com/", "http://www.ufc.tv", "http://www.mmaweekly.com/"}));
}

void tst_AddressSearch::defaultRoleFollowsTheFocus()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    c.Combo1->setFocus();
    // Focus alone moves the role: the address box gives it to Surf and the search box gives it to
    // Search.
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
    // Search's role is cleared first, so only the keystroke can give it back.
    c.Command1->setDefault(false);
    QTest::keyClick(c.Text1, Qt::Key_B);
    QCOMPARE(defaultButton(c), QStringLiteral("Search"));
    // None of these focus or key changes may navigate.
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_AddressSearch::typingSurvivesLatePageEvents_data()
{
    QTest::addColumn<QString>("event");
    QTest::newRow("CommandStateChange") << "CommandStateChange";
    QTest::newRow("NavigateComplete2") << "NavigateComplete2";
    QTest::newRow("DocumentComplete") << "DocumentComplete";
}

void tst_AddressSearch::typingSurvivesLatePageEvents()
{
    // Regression: a page's late events rewrote the box and put the cursor at
    // 0 while the user typed, so "t/2" was visited as "t/2http://…/t/1".
    QFETCH(QString, event);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    QLineEdit *edit = c.Combo1->lineEdit();
    fixture.view->url = PageOne;
    c.Combo1->setFocus();
    QTRY_VERIFY(c.Combo1->hasFocus());
    // Before any typing, the event writes the page's address into the focused box.
    raisePageEvent(fixture.view, event); // nothing typed yet: the page's address is written
    QCOMPARE(c.Combo1->currentText(), PageOne);

    // The user selects the address to replace it; the page repeats it.
    edit->selectAll();
    raisePageEvent(fixture.view, event);
    // Selecting all counts as editing: the repeated event leaves the selection in place instead of
    // rewriting the text.
    QCOMPARE(edit->selectedText(), PageOne);

    // Typing replaces the selection. The event raised next, even with a changed url, must not
    // touch the half-typed text; after the last key, the text is PageTwo with the cursor at its
    // end.
    QTest::keyClicks(c.Combo1, PageTwo.chopped(1));
    fixture.view->url = PageOne + QStringLiteral("?moved"); // even a new address waits
    raisePageEvent(fixture.view, event);
    QTest::keyClicks(c.Combo1, PageTwo.right(1));
    QCOMPARE(c.Combo1->currentText(), PageTwo);
    QCOMPARE(edit->cursorPosition(), PageTwo.size());

    QTest::keyClick(c.Combo1, Qt::Key_Home, Qt::ShiftModifier);
    raisePageEvent(fixture.view, event);
    // Shift+Home leaves a selection with the cursor at 0, and the event must keep both as they
    // are.
    QCOMPARE(edit->selectedText(), PageTwo);
    QCOMPARE(edit->cursorPosition(), 0);

    QTest::keyClick(c.Combo1, Qt::Key_End);
    QTest::keyClick(c.Combo1, Qt::Key_Return);
    // Return after End visits exactly the typed address, with no page address mixed in.
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + PageTwo});
}

void tst_AddressSearch::endOfTheEditLetsPageEventsWriteAgain_data()
{
    // end names how the edit stops, shownAtTheEnd is the text expected right after, and editEnds
    // says whether a later page event may rewrite the box.
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("shownAtTheEnd");
    QTest::addColumn<bool>("editEnds");
    QTest::newRow("surfing") << "surf" << PageTwo << true;
    // Escape puts back the view's current address, PageOne, in place of the typed text.
    QTest::newRow("Escape brings back the page's address") << "escape" << PageOne << true;
    QTest::newRow("leaving the box") << "leave" << PageTwo << true;
    // The user looks something up in another window and comes back to type on.
    QTest::newRow("another window takes the focus a while") << "other window" << PageTwo << false;
}

void tst_AddressSearch::endOfTheEditLetsPageEventsWriteAgain()
{
    QFETCH(QString, end);
    QFETCH(QString, shownAtTheEnd);
    QFETCH(bool, editEnds);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    fixture.view->url = PageOne;
    c.Combo1->setFocus();
    QTRY_VERIFY(c.Combo1->hasFocus());
    QTest::keyClicks(c.Combo1, PageTwo);

    // The widget is declared outside the branches so it stays alive through the checks; only the
    // last row shows it.
    QWidget otherWindow;
    if (end == QLatin1String("surf")) {
        c.Command2->click();
    } else if (end == QLatin1String("escape")) {
        QTest::keyClick(c.Combo1, Qt::Key_Escape);
    } else if (end == QLatin1String("leave")) {
        c.Text1->setFocus();
    } else {
        otherWindow.show();
        otherWindow.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otherWindow));
    }
    // Surf and Escape keep the focus in the box, while leaving the box and switching windows take
    // it away.
    QTRY_VERIFY(c.Combo1->hasFocus() == (end == QLatin1String("surf") || end == QLatin1String("escape")));
    QCOMPARE(c.Combo1->currentText(), shownAtTheEnd);

    const QString next = QStringLiteral("http://127.0.0.1:8000/t/3");
    fixture.view->url = next;
    // The signal is emitted directly with a new address to see whether the box takes it.
    emit fixture.view->documentComplete(next);
    QCOMPARE(c.Combo1->currentText(), editEnds ? next : PageTwo);
    // A page write puts the cursor at 0, while a kept edit leaves it at the end of PageTwo.
    QCOMPARE(c.Combo1->lineEdit()->cursorPosition(), editEnds ? 0 : PageTwo.size());
}

void tst_AddressSearch::enterGoesToTheDefaultButton_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("defaultAfterFocus"); // the role set before Enter is pressed
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("writes");
    // Remembering writes slot 0 first and then the count, as for the Surf button.
    const QStringList remembered{"MRURL/0=fedor", "cbocount/count=0"};
    QTest::newRow("address box: Surf chooses the address") << "Combo1" << "Surf" << QStringList{"navigate fedor"}
                                                           << remembered;
    // Without a default button, Return still visits the typed text but stores and lists nothing.
    QTest::newRow("address box without a default button: visit only")
        << "Combo1" << "" << QStringList{"navigate fedor"} << QStringList{};
    // In the search box, Return searches the default engine and writes nothing.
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
    // The row's box value must match the widget's object name, or findChild returns null.
    QWidget *target = fixture.window->findChild<QWidget *>(box);
    target->setFocus();
    QTRY_VERIFY(target->hasFocus());
    // The search box starts with its hint text, so it is selected first to let the typed keyword
    // replace it.
    if (box == QLatin1String("Text1"))
        c.Text1->selectAll();
    QTest::keyClicks(target, QStringLiteral("fedor"));
    // Focusing and typing in the address box gave Surf the role, so it is cleared after typing to
    // leave no default.
    if (defaultAfterFocus.isEmpty())
        c.Command2->setDefault(false);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(fixture.view->calls, calls);
    QCOMPARE(fixture.store.writes, writes);
    // The combo gains an entry only when something was remembered; otherwise it keeps its single
    // initial entry.
    QCOMPARE(entries(c.Combo1).size(), writes.isEmpty() ? 1 : 2);
    // The search box keeps the keyword after searching, and the address-box rows leave the hint
    // untouched.
    QCOMPARE(c.Text1->text(), box == QLatin1String("Text1") ? QStringLiteral("fedor")
                                                            : QStringLiteral("Enter your search keyword here"));
}

void tst_AddressSearch::searchGoesToTheStoredEngine_data()
{
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("target"); // "" when nothing may happen

    QTest::newRow("no stored engine: Google") << Seed{} << "fedor" << "http://www.google.com/search?q=fedor";
    // An empty keyword still navigates, with an empty query value.
    QTest::newRow("empty box") << Seed{{"Home/Engine", "google"}} << "" << "http://www.google.com/search?q=";
    // The hint is not treated as an empty box; it is encoded and searched like typed words.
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
    // Engine keys are matched case-sensitively: an unknown stored key gives no navigation and no
    // dialog.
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
    // The caption is captured so the test can show that searching never changes it.
    const QString label = c.Label1->text();
    c.Text1->setText(keyword);
    c.Command1->click();
    QCOMPARE(fixture.view->calls, target.isEmpty() ? QStringList{} : QStringList{QStringLiteral("navigate ") + target});
    QCOMPARE(c.Text1->text(), keyword);
    QCOMPARE(c.Label1->text(), label);
    // Searching stores nothing and opens no dialog.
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
    // A repeated search with the same keyword navigates again rather than being skipped.
    QCOMPARE(fixture.view->calls, (QStringList{search, search}));
}

void tst_AddressSearch::engineItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption"); // "" leaves the label as it was
    // Rows come only from engines that have a menu item, named after the item text. An empty
    // selectionCaption means choosing the item leaves the label as it was.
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
    // A known caption lets rows with an empty caption prove the label was left alone.
    c.Label1->setText(QStringLiteral("Previous caption:"));
    fixture.choose(item);
    QCOMPARE(c.Label1->text(), caption.isEmpty() ? QStringLiteral("Previous caption:") : caption);
    // Choosing an item writes only the engine key, with no navigation, and leaves the search box's
    // hint in place.
    QCOMPARE(fixture.store.writes, QStringList{QStringLiteral("Home/Engine=") + key});
    // Exactly one item stays checked, namely the one chosen.
    QCOMPARE(checkedEngineItems(*fixture.window), QStringList{item});
    QVERIFY(fixture.view->calls.isEmpty());
    QCOMPARE(c.Text1->text(), QStringLiteral("Enter your search keyword here"));

    // The next search goes to the engine chosen.
    c.Command1->click();
    QCOMPARE(fixture.view->calls.size(), 1);
    // Only the prefix is checked, because the keyword here is the hint text and the suffix varies
    // by engine.
    QVERIFY(fixture.view->calls.constFirst().startsWith(QStringLiteral("navigate ") + FindEngine(key)->prefix));
}

// Creates the application object and runs the slots in declaration order, running each _data slot
// before its test.
QTEST_MAIN(tst_AddressSearch)
#include "tst_addresssearch.moc"

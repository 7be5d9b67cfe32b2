/*
 * Tests the About window and the end of the program through HandlerFixture, which picks menu items
 * by object name and records what its fake view, shell, companion and store are asked to do.
 * openAbout opens the window through the menu the way a user does, and textOf reads a label by its
 * object name. Each test builds its own fixture, so every recorded list starts empty and the
 * window under test is a fresh one. The link tests check where a click, a key or a screen reader's
 * action lands: addresses go to the view, and the mail line goes to the shell.
 */
#include "about/frmabout.h"
#include "about/linklabel.h"
#include "version/version.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// May return null. A window that never appears only logs a warning, so the caller's own check
// decides whether the test fails.
frmAbout *openAbout(HandlerFixture &fixture)
{
    fixture.choose(QStringLiteral("mnuaboutbrawlscope"));
    frmAbout *about = fixture.window->aboutWindow();
    if (about && !QTest::qWaitForWindowExposed(about))
        qWarning("About window was not exposed");
    return about;
}

// A missing label yields "(missing)", so a wrong object name shows up as a failed comparison
// instead of a null dereference.
QString textOf(const frmAbout *about, const char *name)
{
    const auto *label = about->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

} // namespace

/// The About window and the end of the program, on fake ports.
class tst_AboutAndExit : public QObject
{
    Q_OBJECT

private slots:
    void aboutShowsItsTexts();
    void aboutIsCentredOwnerlessAndNotModal();
    void choosingAboutAgainActivatesTheOpenWindow();
    void linksOpenInTheMainWindow_data();
    void linksOpenInTheMainWindow();
    void supportLineOpensANewMessage();
    void linksAreReachableByKeyboard();
    void linksAreLinksToAScreenReader_data();
    void linksAreLinksToAScreenReader();
    void okEnterAndEscapeClose_data();
    void okEnterAndEscapeClose();
    void exitAndCloseUnloadOnceWithTheCompanionFirst_data();
    void exitAndCloseUnloadOnceWithTheCompanionFirst();
};

void tst_AboutAndExit::aboutShowsItsTexts()
{
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    QVERIFY(about);
    QCOMPARE(about->windowTitle(), QStringLiteral("About Brawlscope"));
    QCOMPARE(textOf(about, "Label3"), QStringLiteral("Brawlscope"));
    QCOMPARE(textOf(about, "lblTitle"), QStringLiteral("Brawlscope"));
    QCOMPARE(textOf(about, "lblVersion"),
             QStringLiteral("Version %1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision));
    QCOMPARE(textOf(about, "Label2"),
             QStringLiteral("All trademarks, websites, and logos are copyrighted by their respective owners"));
    QCOMPARE(textOf(about, "Label1"), QStringLiteral("A themed web browser soley for the Mixed Martial Arts fan!"));
    QCOMPARE(textOf(about, "Label4"), QStringLiteral("http://www.velmora.example/brawlscope/"));
    QCOMPARE(textOf(about, "Label6"), QStringLiteral("http://www.velmora.example/"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label4"))->toolTip(), QStringLiteral("Brawlscope Home"));
    QCOMPARE(about->findChild<QLabel *>(QStringLiteral("Label6"))->toolTip(), QStringLiteral("Velmora"));
    // The window keeps a fixed inner size of 448 by 286.
    QCOMPARE(about->size(), QSize(448, 286));
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::black));
    // A screen reader reads each label as it is shown.
    for (const char *name : {"Label3", "lblVersion", "Label2", "Label1", "Label4"}) {
        QWidget *label = about->findChild<QWidget *>(QLatin1String(name));
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), textOf(about, name));
    }
    // The picture shows no text, so the only check is that it has some non-empty accessible name.
    QVERIFY(!QAccessible::queryAccessibleInterface(about->findChild<QWidget *>(QStringLiteral("imgsei")))
                 ->text(QAccessible::Name)
                 .isEmpty());
}

void tst_AboutAndExit::aboutIsCentredOwnerlessAndNotModal()
{
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    // By its outer size: the frame, known only once the window is shown, counts.
    const QPoint middle = about->screen()->geometry().center();
    // The frame geometry is known only after the window manager has placed the window, hence the
    // retry. The one-pixel allowance absorbs rounding when halving odd sizes. On failure, the
    // message gives the frame's top-left corner.
    QTRY_VERIFY2((about->frameGeometry().center() - middle).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(about->frameGeometry().x()).arg(about->frameGeometry().y())));
    // A frame larger than the client area shows that a real frame was counted, so the centring
    // test above was not passed by the inner size alone.
    QVERIFY(about->frameGeometry().size() != about->size());
    // The main window stays usable meanwhile.
    fixture.press(QStringLiteral("home"));
    // Exactly one recorded navigation shows that the main window took the click while About stayed
    // open.
    QCOMPARE(fixture.view->calls.size(), 1);
}

void tst_AboutAndExit::choosingAboutAgainActivatesTheOpenWindow()
{
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    // Moving before the first centring had settled could be undone by it.
    QTest::qWait(100); // its frame is known, and it is centred by it
    const QPoint placed = about->pos();
    about->move(placed + QPoint(40, 40)); // not centred again either
    fixture.choose(QStringLiteral("mnuaboutbrawlscope"));
    QCOMPARE(fixture.window->aboutWindow(), about);
    QCOMPARE(about->pos(), placed + QPoint(40, 40));
    // The window list holds this About window exactly once, so choosing the menu again built no
    // second window.
    QCOMPARE(QApplication::topLevelWidgets().count(QPointer<QWidget>(about).data()), 1);
}

void tst_AboutAndExit::linksOpenInTheMainWindow_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("address");
    // The picture and the tag line navigate to the site without a trailing slash, while the two
    // address labels navigate to exactly the text they show.
    QTest::newRow("picture") << "imgsei" << "http://www.velmora.example";
    QTest::newRow("tag line") << "Label1" << "http://www.velmora.example";
    QTest::newRow("site address") << "Label6" << "http://www.velmora.example/";
    QTest::newRow("product address") << "Label4" << "http://www.velmora.example/brawlscope/";
}

void tst_AboutAndExit::linksOpenInTheMainWindow()
{
    QFETCH(QString, link);
    QFETCH(QString, address);
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    QWidget *label = about->findChild<QWidget *>(link);
    // The click lands at a point inside the label's top-left corner.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(fixture.view->calls, QStringList{QStringLiteral("navigate ") + address});
    QVERIFY(about->isVisible()); // the About window stays open
    // Web links must not go to the system shell.
    QVERIFY(fixture.shell.opened.isEmpty());
}

void tst_AboutAndExit::supportLineOpensANewMessage()
{
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    QTest::mouseClick(about->findChild<QWidget *>(QStringLiteral("Label2")), Qt::LeftButton, {}, QPoint(5, 5));
    // The trademark line is the mail link: it goes to the shell as a mailto address and never to
    // the view.
    QCOMPARE(fixture.shell.opened, QStringList{"mailto:support@velmora.example"});
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_AboutAndExit::linksAreReachableByKeyboard()
{
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Focus starts on OK, so the first Tab goes to the first link in the order below.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdOK"));
    QStringList reached;
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached, (QStringList{"imgsei", "Label2", "Label4", "Label1", "Label6"}));
    // After five presses, the focus is on the site address label, so Enter must navigate to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // Enter on a link follows it
    QCOMPARE(fixture.view->calls, QStringList{"navigate http://www.velmora.example/"});
    QVERIFY(about->isVisible());
}

void tst_AboutAndExit::linksAreLinksToAScreenReader_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("followed"); // what the link's action asks for
    QTest::newRow("product address") << "Label4" << "http://www.velmora.example/brawlscope/"
                                     << "navigate http://www.velmora.example/brawlscope/";
    QTest::newRow("site address") << "Label6" << "http://www.velmora.example/" << "navigate http://www.velmora.example/";
    QTest::newRow("tag line") << "Label1" << "A themed web browser soley for the Mixed Martial Arts fan!"
                              << "navigate http://www.velmora.example";
    QTest::newRow("support line") << "Label2"
                                  << "All trademarks, websites, and logos are copyrighted by their respective owners"
                                  << "mail mailto:support@velmora.example";
    QTest::newRow("picture") << "imgsei" << "Velmora" << "navigate http://www.velmora.example";
}

void tst_AboutAndExit::linksAreLinksToAScreenReader()
{
    QFETCH(QString, link);
    QFETCH(QString, name);
    QFETCH(QString, followed);
    HandlerFixture fixture;
    frmAbout *about = openAbout(fixture);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(about->findChild<QWidget *>(link));
    QVERIFY(node);
    QCOMPARE(node->role(), QAccessible::Link);
    QCOMPARE(node->text(QAccessible::Name), name);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // View calls and shell openings are merged into one list, with "mail " marking a shell
    // opening, so one data column states the single expected outcome for either kind of link.
    QStringList asked = fixture.view->calls;
    for (const QString &mail : std::as_const(fixture.shell.opened))
        asked.append(QStringLiteral("mail ") + mail);
    QCOMPARE(asked, QStringList{followed});
}

void tst_AboutAndExit::okEnterAndEscapeClose_data()
{
    // 0 stands for a mouse click; any other value is a key sent to OK.
    QTest::addColumn<int>("key"); // 0: a click on OK
    QTest::newRow("OK") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_AboutAndExit::okEnterAndEscapeClose()
{
    QFETCH(int, key);
    HandlerFixture fixture;
    QPointer<frmAbout> about = openAbout(fixture);
    auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdOK"));
    // The ampersand gives the button the Alt+O mnemonic.
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    if (key)
        QTest::keyClick(ok, Qt::Key(key));
    else
        QTest::mouseClick(ok, Qt::LeftButton);
    // The QPointer turns null only once the window is deleted, which can happen after control
    // returns to the event loop, hence the retry.
    QTRY_VERIFY(!about); // closed and gone: the next open builds it afresh
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_AboutAndExit::exitAndCloseUnloadOnceWithTheCompanionFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit") << "exit";
    QTest::newRow("close box") << "close";
}

void tst_AboutAndExit::exitAndCloseUnloadOnceWithTheCompanionFirst()
{
    QFETCH(QString, how);
    HandlerFixture fixture;
    QPointer<frmAbout> about = openAbout(fixture);
    bool aboutOpenAtDetach = false;
    // Runs while the companion detaches, and records whether About was still open at that moment.
    // This proves the companion unloads before the About window goes.
    fixture.companion.whileDetaching = [&] { aboutOpenAtDetach = about && about->isVisible(); };
    // Drops calls made while the fixture and the About window were set up, so only the ending is
    // counted.
    fixture.companion.calls.clear();

    if (how == QLatin1String("exit"))
        fixture.choose(QStringLiteral("mnuexit"));
    else
        fixture.window->close();
    // Both the close and the second Exit come after ending has begun, and neither may start a
    // second unload.
    fixture.window->close(); // a second request while ending changes nothing
    fixture.choose(QStringLiteral("mnuexit"));

    // Exactly one detach across all three requests.
    QCOMPARE(fixture.companion.calls, QStringList{"detachToolbar"});
    QVERIFY(aboutOpenAtDetach);
    QTRY_VERIFY(!about);
    QVERIFY(!fixture.window->isVisible());
    QVERIFY(fixture.store.writes.isEmpty()); // nothing is saved at the end
}

QTEST_MAIN(tst_AboutAndExit)
#include "tst_aboutandexit.moc"

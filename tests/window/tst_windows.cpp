#include "about/frmabout.h"
#include "browser/aboutwindow.h"
#include "browser/frmbrowser.h"
#include "browser/homepage.h"
#include "browser/popupwindow.h"
#include "dialogs/qtdialogs.h"
#include "fakeshell.h"
#include "fakewebview.h"
#include "launch/browserwindows.h"
#include "launch/launch.h"
#include "recordingcompanion.h"
#include "recordingstore.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <list>

namespace {

FakeWebView *viewOf(const frmBrowser *window)
{
    return qobject_cast<FakeWebView *>(window->controls().WebBrowser1);
}

/// The program's windows on fake ports, as the composition root builds
/// them: one store, dialogs, shell and About window for all, a companion
/// of its own per window so that each window's unload shows apart.
struct ProgramFixture
{
    /// Opens the windows of launch and waits until each has opened its
    /// first page.
    QList<frmBrowser *> start(const Launch &launch = {})
    {
        const QList<frmBrowser *> opened = windows.open(launch.targets());
        for (frmBrowser *window : opened) {
            if (!QTest::qWaitFor([window] { return !viewOf(window)->calls.isEmpty(); }))
                qWarning("a window opened nothing");
        }
        return opened;
    }
    RecordingCompanion &companionOf(const frmBrowser *window) { return *companions.value(window); }

    RecordingStore store;
    ScriptedDialogs dialogs;
    FakeShell shell;
    AboutWindow about{&shell};
    std::list<RecordingCompanion> ownCompanions;
    QHash<const frmBrowser *, RecordingCompanion *> companions;
    BrowserWindows windows{[this] {
        RecordingCompanion *companion = &ownCompanions.emplace_back();
        auto *window = new frmBrowser({new FakeWebView, &store, &dialogs, companion, &shell, &windows}, &about);
        companions.insert(window, companion);
        return window;
    }};
};

/// Runs use on the modal dialog that ask brings up; use closes it, or ask
/// waits for ever.
void whileAsked(const std::function<void()> &ask, const std::function<void(QWidget *dialog)> &use)
{
    QTimer poll;
    poll.setInterval(10);
    const QWidget *before = QApplication::activeModalWidget();
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &use, before] {
        if (QWidget *dialog = QApplication::activeModalWidget(); dialog && dialog != before) {
            poll.stop();
            use(dialog);
        }
    });
    poll.start();
    ask();
}

/// Asks the question named by question through dialogs; true when it was answered.
bool askQuestion(QtDialogs *dialogs, const QString &question)
{
    if (question == QLatin1String("download"))
        return !dialogs->saveFile(QStringLiteral("Save Download"), QStringLiteral("/tmp/card.pdf"), {}, nullptr).isEmpty();
    return dialogs->signIn({QStringLiteral("127.0.0.1"), QStringLiteral("Fight club")}).has_value();
}

/// Runs the event loop until the program ends, or for at most a while;
/// returns the exit code, or -1 when the program did not end.
int runUntilTheEnd(const std::function<void()> &act)
{
    QTimer::singleShot(0, qApp, act);
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

} // namespace

/// One program, many main windows, on fake ports: the command line, the
/// new-window key, closing one window, Exit for all of them, the one About
/// window, and the windows that pages open and close.
class tst_Windows : public QObject
{
    Q_OBJECT

private slots:
    void commandLineOpensAWindowPerAddress_data();
    void commandLineOpensAWindowPerAddress();
    void newWindowKeyOpensAWindowOnTheHomePage();
    void exitWithTwoWindowsUnloadsEachOnceAndEnds_data();
    void exitWithTwoWindowsUnloadsEachOnceAndEnds();
    void closingOneOfTwoWindowsLeavesTheOther_data();
    void closingOneOfTwoWindowsLeavesTheOther();
    void aboutWindowIsOneForAllWindows();
    void pageClosesTheMainWindowItOpened();
    void blockedPopupIsSaidInPanelTwoAfterTheLoad();
    void popupWindowShowsTheAddressAndTitleAndClosesOnRequest_data();
    void popupWindowShowsTheAddressAndTitleAndClosesOnRequest();
    void questionComesUpOverItsOwnWindowOnly_data();
    void questionComesUpOverItsOwnWindowOnly();
    void closingAWindowCancelsItsQuestion_data();
    void closingAWindowCancelsItsQuestion();
};

void tst_Windows::commandLineOpensAWindowPerAddress_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("opened"); // what each window navigates to, in order

    // "<cwd>" stands for the folder the program was started in.
    QTest::newRow("none") << QStringList() << QStringList{"<home>"};
    QTest::newRow("one address") << QStringList{"http://127.0.0.1:8000/x"}
                                 << QStringList{"http://127.0.0.1:8000/x"};
    QTest::newRow("two addresses") << QStringList{"127.0.0.1:8000/a", "https://www.sherdog.com/news"}
                                   << QStringList{"http://127.0.0.1:8000/a", "https://www.sherdog.com/news"};
    QTest::newRow("relative file") << QStringList{"cards/main event.html"}
                                   << QStringList{"file://<cwd>/cards/main%20event.html"};
    QTest::newRow("absolute file") << QStringList{"/srv/card.html"} << QStringList{"file:///srv/card.html"};
    // Text that makes no address goes to the view as typed text, which
    // shows the page saying so.
    QTest::newRow("junk") << QStringList{"not an address"} << QStringList{"not an address"};
    QTest::newRow("script address") << QStringList{"javascript:alert(1)"} << QStringList{"javascript:alert(1)"};
    QTest::newRow("unknown option skipped") << QStringList{"--incognito"} << QStringList{"<home>"};
    QTest::newRow("file after --") << QStringList{"--", "-card.html"} << QStringList{"file://<cwd>/-card.html"};
    QTest::newRow("empty argument skipped") << QStringList{"", "127.0.0.1:8000/b"}
                                            << QStringList{"http://127.0.0.1:8000/b"};
}

void tst_Windows::commandLineOpensAWindowPerAddress()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, opened);
    QTemporaryDir cwd;
    QVERIFY(QDir(cwd.path()).mkpath(QStringLiteral("cards")));
    for (const char *file : {"cards/main event.html", "-card.html"}) {
        QFile page(cwd.filePath(QLatin1String(file)));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({arguments, cwd.path()});

    QStringList navigated;
    for (frmBrowser *window : windows) {
        // Each window opens its own page and nothing else: no home page first.
        QCOMPARE(viewOf(window)->calls.size(), 1);
        navigated.append(viewOf(window)->calls.constFirst());
    }
    opened.replaceInStrings(QStringLiteral("<home>"), windows.constFirst()->homePage()->address());
    opened.replaceInStrings(QStringLiteral("<cwd>"), cwd.path());
    opened.replaceInStrings(QRegularExpression(QStringLiteral("^")), QStringLiteral("navigate "));
    QCOMPARE(navigated, opened);
    QCOMPARE(program.windows.windows(), windows);
    for (frmBrowser *window : windows)
        QVERIFY(window->isVisible());
    // A later window does not hide the one before it: it sits right of and
    // below it (the small offscreen screen may keep it from going all the way).
    for (qsizetype i = 1; i < windows.size(); ++i) {
        const QPoint step = windows.at(i)->pos() - windows.at(i - 1)->pos();
        QVERIFY2(step.x() > 0 && step.y() > 0, qPrintable(QStringLiteral("%1,%2").arg(step.x()).arg(step.y())));
    }
    QVERIFY(program.store.writes.isEmpty()); // the start writes nothing
}

void tst_Windows::newWindowKeyOpensAWindowOnTheHomePage()
{
    ProgramFixture program;
    frmBrowser *first = program.start({{QStringLiteral("http://127.0.0.1:8000/x")}, QDir::currentPath()}).constFirst();
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(program.windows.windows().size(), 2);
    frmBrowser *second = program.windows.windows().constLast();
    QTRY_COMPARE(viewOf(second)->calls, QStringList{"navigate " + second->homePage()->address()});
    QCOMPARE(program.companionOf(second).calls, (QStringList{"attachToolbar", "setToolbarFlag 1"}));
    QCOMPARE(viewOf(first)->calls, QStringList{"navigate http://127.0.0.1:8000/x"});
}

void tst_Windows::exitWithTwoWindowsUnloadsEachOnceAndEnds_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("File, Exit") << false;
    QTest::newRow("Ctrl+Q") << true;
}

void tst_Windows::exitWithTwoWindowsUnloadsEachOnceAndEnds()
{
    QFETCH(bool, byKey);
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    QPointer<frmBrowser> first = windows.at(0), second = windows.at(1);
    first->mnuaboutbrawlscope_Click();
    QPointer<frmAbout> about = first->aboutWindow();
    QVERIFY(about);

    const int code = runUntilTheEnd([&] {
        if (byKey)
            QTest::keyClick(second.data(), Qt::Key_Q, Qt::ControlModifier);
        else
            second->menus().action(QStringLiteral("mnuexit"))->trigger();
    });
    QCOMPARE(code, 0);
    for (const frmBrowser *window : windows)
        QCOMPARE(program.companionOf(window).calls.count(QStringLiteral("detachToolbar")), 1);
    QTRY_VERIFY(!first && !second && !about);
    QVERIFY(program.store.writes.isEmpty());
}

void tst_Windows::closingOneOfTwoWindowsLeavesTheOther_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("close box") << false;
    QTest::newRow("Ctrl+W") << true;
}

void tst_Windows::closingOneOfTwoWindowsLeavesTheOther()
{
    QFETCH(bool, byKey);
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    QPointer<frmBrowser> first = windows.at(0), second = windows.at(1);
    RecordingCompanion &firstCompanion = program.companionOf(first);
    RecordingCompanion &secondCompanion = program.companionOf(second);
    first->mnuaboutbrawlscope_Click();
    QPointer<frmAbout> about = first->aboutWindow();

    if (byKey) {
        first->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(first));
        QTest::keyClick(first.data(), Qt::Key_W, Qt::ControlModifier);
    } else {
        first->close();
    }
    QTRY_VERIFY(!first);
    QCOMPARE(firstCompanion.calls.count(QStringLiteral("detachToolbar")), 1);
    QVERIFY(!secondCompanion.calls.contains(QStringLiteral("detachToolbar")));
    // The program goes on: the other window and the About window stay.
    QVERIFY(second->isVisible());
    QVERIFY(about && about->isVisible());
    QCOMPARE(program.windows.windows(), QList<frmBrowser *>{second});

    // The last window's close ends the program and takes the About window along.
    QCOMPARE(runUntilTheEnd([&] { second->close(); }), 0);
    QCOMPARE(secondCompanion.calls.count(QStringLiteral("detachToolbar")), 1);
    QTRY_VERIFY(!second && !about);
}

void tst_Windows::aboutWindowIsOneForAllWindows()
{
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    windows.at(0)->mnuaboutbrawlscope_Click();
    frmAbout *about = windows.at(0)->aboutWindow();
    windows.at(1)->mnuaboutbrawlscope_Click();
    QCOMPARE(windows.at(1)->aboutWindow(), about);
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<frmAbout *>(window) && window->isVisible();
    QCOMPARE(shown, 1);
    // Its links open in the main window that was active last.
    for (frmBrowser *window : windows)
        viewOf(window)->calls.clear();
    windows.at(0)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.at(0)));
    about->Label6_Click();
    QCOMPARE(viewOf(windows.at(0))->calls, QStringList{"navigate http://www.velmora.example/"});
    QVERIFY(viewOf(windows.at(1))->calls.isEmpty());
}

void tst_Windows::pageClosesTheMainWindowItOpened()
{
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    QPointer<frmBrowser> opened = windows.at(1);
    emit viewOf(opened)->closeRequested();
    QTRY_VERIFY(!opened);
    QCOMPARE(program.companionOf(windows.at(1)).calls.count(QStringLiteral("detachToolbar")), 1);
    QVERIFY(windows.at(0)->isVisible());
}

void tst_Windows::blockedPopupIsSaidInPanelTwoAfterTheLoad()
{
    ProgramFixture program;
    frmBrowser *window = program.start().constFirst();
    FakeWebView *view = viewOf(window);
    QLabel *panel = window->controls().panel(2);
    view->url = QStringLiteral("http://127.0.0.1:8000/pushy");
    const QString notice = QStringLiteral("Pop-up blocked: http://127.0.0.1:8000/advert");

    // Asked while the page loads: the end of the load would wipe it at once.
    emit view->downloadBegin();
    emit view->popupBlocked(QStringLiteral("http://127.0.0.1:8000/advert"));
    emit view->downloadComplete();
    QCOMPARE(panel->text(), notice);
    // The next load's end shows its address again.
    emit view->downloadBegin();
    emit view->downloadComplete();
    QCOMPARE(panel->text(), view->url);
    // Asked after the load: at once.
    emit view->popupBlocked(QStringLiteral("http://127.0.0.1:8000/advert"));
    QCOMPARE(panel->text(), notice);
    QCOMPARE(program.windows.windows().size(), 1);
}

void tst_Windows::popupWindowShowsTheAddressAndTitleAndClosesOnRequest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("the page closes it") << "page";
    QTest::newRow("Ctrl+W") << "key";
    QTest::newRow("close box") << "close box";
}

void tst_Windows::popupWindowShowsTheAddressAndTitleAndClosesOnRequest()
{
    QFETCH(QString, how);
    auto *view = new FakeWebView;
    QPointer<PopupWindow> popup = new PopupWindow(view);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QLineEdit *address = popup->addressLine();
    QVERIFY(address->isReadOnly());
    QCOMPARE(address->accessibleName(), QStringLiteral("Address"));

    view->url = QStringLiteral("http://127.0.0.1:8000/signin?step=1");
    emit view->navigateComplete2(view->url);
    QCOMPARE(address->text(), view->url);
    QCOMPARE(popup->windowTitle(), view->url); // named by its address until it has a title
    view->name = QStringLiteral("Sign in [*]");
    emit view->titleChange(view->name);
    QCOMPARE(popup->windowTitle(), QStringLiteral("Sign in [*][*]")); // shown as written
    view->url = QStringLiteral("http://127.0.0.1:8000/signin?step=2");
    emit view->navigateComplete2(view->url);
    QCOMPARE(address->text(), view->url);

    if (how == QLatin1String("page"))
        emit view->closeRequested();
    else if (how == QLatin1String("key"))
        QTest::keyClick(popup.data(), Qt::Key_W, Qt::ControlModifier);
    else
        popup->close();
    QTRY_VERIFY(!popup);
}

void tst_Windows::questionComesUpOverItsOwnWindowOnly_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("download") << "download";
    QTest::newRow("sign-in") << "sign-in";
}

void tst_Windows::questionComesUpOverItsOwnWindowOnly()
{
    // One program-wide dialogs object once followed the focus: a question of
    // a page behind came up over the window in front, and blocked them all.
    QFETCH(QString, question);
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    frmBrowser *behind = windows.at(0);
    frmBrowser *front = windows.at(1);
    front->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(front));
    auto *dialogs = new QtDialogs;
    dialogs->setWindow(behind);
    QLineEdit *typedBehind = behind->controls().Combo1->lineEdit();
    QLineEdit *typedInFront = front->controls().Combo1->lineEdit();
    for (QLineEdit *edit : {typedBehind, typedInFront}) {
        edit->clear();
        edit->setFocus();
    }

    QWidget *parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    whileAsked([&] { askQuestion(dialogs, question); }, [&](QWidget *dialog) {
        parent = dialog->parentWidget();
        modality = dialog->windowModality();
        // Keys as the window system sends them, which a modal dialog holds back.
        QTest::keyClick(front->windowHandle(), Qt::Key_F);
        QTest::keyClick(behind->windowHandle(), Qt::Key_B);
        dialog->close();
    });
    QCOMPARE(parent, behind);
    QCOMPARE(modality, Qt::WindowModal);
    QCOMPARE(typedInFront->text(), QStringLiteral("f"));
    QCOMPARE(typedBehind->text(), QString());
}

void tst_Windows::closingAWindowCancelsItsQuestion_data()
{
    questionComesUpOverItsOwnWindowOnly_data();
}

void tst_Windows::closingAWindowCancelsItsQuestion()
{
    // Exit in another window, or a pop-up's page, may close a window while
    // its question waits, even under another window's question: the code
    // that asked runs on the window until its question returns.
    QFETCH(QString, question);
    ProgramFixture program;
    const QList<frmBrowser *> windows = program.start({{"127.0.0.1:8000/a", "127.0.0.1:8000/b"}, {}});
    QPointer<frmBrowser> closed = windows.at(0);
    frmBrowser *other = windows.at(1);
    auto *closedDialogs = new QtDialogs;
    closedDialogs->setWindow(closed);
    auto *otherDialogs = new QtDialogs;
    otherDialogs->setWindow(other);
    bool answered = true;
    bool windowWhenAnswered = false;
    whileAsked([&] {
        answered = askQuestion(closedDialogs, question);
        windowWhenAnswered = closed;
    }, [&](QWidget *) {
        // The user turns to the other window, which asks too.
        whileAsked([&] { askQuestion(otherDialogs, QStringLiteral("sign-in")); }, [&](QWidget *dialog) {
            closed->close();
            // Answered a moment later: events run meanwhile.
            QTimer::singleShot(50, dialog, &QWidget::close);
        });
    });
    QVERIFY(!answered);
    QVERIFY(windowWhenAnswered);
    QTRY_VERIFY(!closed);
    QVERIFY(other->isVisible());
    QCOMPARE(program.windows.windows(), QList<frmBrowser *>{other});
}

QTEST_MAIN(tst_Windows)
#include "tst_windows.moc"

/*
 * Tests the splash window: its fixed look, how long it stays up, which input closes it early, and
 * that it is destroyed once the program runs. setEventPass gives Form_Load a callback that is
 * called on every pass of its wait. The tests count those passes and act at a chosen one instead
 * of waiting real time. Form_Load runs the passes, then calls the given function that shows the
 * main window.
 */
#include "launch/frmsplash.h"
#include "launch/programrun.h"
#include "launch/terminationsignals.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

class tst_Splash : public QObject
{
    Q_OBJECT

private slots:
    void design();
    void waitsAllPassesThenShowsMainBeforeClosing();
    void characterKeyClosesAtOnceButMainWaits();
    void otherKeysAndClicksDoNothing_data();
    void otherKeysAndClicksDoNothing();
    void goneOnceTheProgramRuns();
};

void tst_Splash::design()
{
    frmSplash splash;
    // A frameless 318 by 45 window on a black background, with a bold italic title and two 32 by
    // 32 images.
    QCOMPARE(splash.size(), QSize(318, 45));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::black));
    auto *label = splash.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), QStringLiteral("Brawlscope"));
    QVERIFY(label->font().bold() && label->font().italic());
    QCOMPARE(label->font().pointSize(), 18);
    for (const char *name : {"Image2", "Image1"}) {
        auto *image = splash.findChild<QLabel *>(QLatin1String(name));
        QCOMPARE(image->size(), QSize(32, 32));
        QCOMPARE(image->pixmap().size(), QSize(32, 32));
    }
}

void tst_Splash::waitsAllPassesThenShowsMainBeforeClosing()
{
    frmSplash splash;
    int passes = 0;
    bool visibleThroughout = true;
    splash.setEventPass([&] {
        ++passes;
        visibleThroughout = visibleThroughout && splash.isVisible();
    });
    QWidget main;
    bool splashVisibleWhenMainShown = false;
    // Form_Load runs StartupDelay (7500) passes and then calls this function. The splash is still
    // visible when main is shown and hidden only afterwards.
    splash.Form_Load([&] {
        main.show();
        splashVisibleWhenMainShown = splash.isVisible();
    });
    QCOMPARE(passes, frmSplash::StartupDelay);
    QCOMPARE(frmSplash::StartupDelay, 7500);
    QVERIFY(visibleThroughout);
    QVERIFY(splashVisibleWhenMainShown);
    QVERIFY(main.isVisible());
    QVERIFY(!splash.isVisible());
}

void tst_Splash::characterKeyClosesAtOnceButMainWaits()
{
    frmSplash splash;
    int passes = 0;
    int hiddenAtPass = 0;
    splash.setEventPass([&] {
        ++passes;
        if (passes == 100)
            QTest::keyClick(&splash, Qt::Key_A);
        if (!hiddenAtPass && !splash.isVisible())
            hiddenAtPass = passes;
    });
    int passesWhenMainShown = 0;
    splash.Form_Load([&] { passesWhenMainShown = passes; });
    QCOMPARE(hiddenAtPass, 100);
    QCOMPARE(passesWhenMainShown, frmSplash::StartupDelay);
}

void tst_Splash::otherKeysAndClicksDoNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Character-producing keys, including Enter, Escape and Backspace, close the splash. Arrows,
    // function keys, a lone modifier and a mouse click, which key 0 stands for, leave it up.
    QTest::newRow("letter") << int(Qt::Key_Q) << true;
    QTest::newRow("digit") << int(Qt::Key_7) << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << true;
    QTest::newRow("arrow") << int(Qt::Key_Left) << false;
    QTest::newRow("function key") << int(Qt::Key_F5) << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
    QTest::newRow("mouse click") << 0 << false;
}

void tst_Splash::otherKeysAndClicksDoNothing()
{
    QFETCH(int, key);
    QFETCH(bool, closes);
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    if (key)
        QTest::keyClick(&splash, Qt::Key(key));
    else
        QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(150, 20));
    QCOMPARE(splash.isVisible(), !closes);
}

void tst_Splash::goneOnceTheProgramRuns()
{
    // Regression: once hidden, the splash stayed for the whole run, an
    // invisible frame in the accessibility tree.
    TerminationSignals termination;
    auto splash = std::make_unique<frmSplash>();
    splash->setEventPass([] {});
    // The QPointer turns null when the splash is deleted, so it shows whether runProgram destroyed
    // it.
    const QPointer<frmSplash> shown = splash.get();
    QWidget main;
    bool goneWhileRunning = false;
    const int code = runProgram(termination, std::move(splash), [&] {
        main.show();
        // A hundred milliseconds into the running event loop, checks that the splash is gone and
        // that main is the only top-level widget. It then exits with 7, which runProgram returns.
        QTimer::singleShot(100, &main, [&] {
            goneWhileRunning = !shown && QApplication::topLevelWidgets() == QWidgetList{&main};
            QCoreApplication::exit(7);
        });
    });
    QCOMPARE(code, 7);
    QVERIFY(goneWhileRunning);
}

QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"

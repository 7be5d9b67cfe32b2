#include <QProcess>
#include <QTest>

#include <signal.h>

/// The end of the session on a signal, with the program's start apart from
/// the engine run as a process of its own (splashrun).
class tst_Termination : public QObject
{
    Q_OBJECT

private slots:
    void signalDuringTheSplashEndsTheProgramWithZero_data();
    void signalDuringTheSplashEndsTheProgramWithZero();
};

void tst_Termination::signalDuringTheSplashEndsTheProgramWithZero_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void tst_Termination::signalDuringTheSplashEndsTheProgramWithZero()
{
    // Regression: a signal during the splash's wait was lost, and the
    // program went on to show its window and ran on.
    QFETCH(int, signal);
    QProcess program;
    program.start(QStringLiteral(SPLASH_RUN), {});
    QVERIFY(program.waitForStarted());
    QVERIFY(QTest::qWaitFor([&program] { return program.readAllStandardOutput().contains("splash shown"); }, 20000));
    QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
    QVERIFY2(program.waitForFinished(20000), "the program ran on");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(tst_Termination)
#include "tst_termination.moc"

/*
 * Tests the pure functions that shape how the web engine is started. EngineEnvironment builds the
 * engine's flag string from the program's defaults, the flags passed in from outside and the
 * arguments after --webEngineArgs, adding --no-sandbox when running as root; EngineDefaults
 * supplies the default flags, decides whether they apply from an off value, chooses the software
 * scene without a GPU render node, adds --no-unsandboxed-zygote once the sandbox is off, and
 * merges logging rules with the environment's. Every slot is data-driven: its _data function lists
 * the rows and the slot compares one call's result per row.
 */
#include "enginepure/enginedefaults.h"
#include "enginepure/engineflags.h"

#include <QLoggingCategory>
#include <QTest>

class tst_EngineEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void chromiumFlags_data();
    void chromiumFlags();
    void turnsSandboxOff_data();
    void turnsSandboxOff();
    void softwareSceneWithoutGpu_data();
    void softwareSceneWithoutGpu();
    void withoutIdleZygote_data();
    void withoutIdleZygote();
    void engineDefaultsComeFirst_data();
    void engineDefaultsComeFirst();
    void takeEngineArguments_data();
    void takeEngineArguments();
    void gatheredFlagsHaveDefaultsUnlessTurnedOff_data();
    void gatheredFlagsHaveDefaultsUnlessTurnedOff();
    void loggingRulesKeepTheEnvironments_data();
    void loggingRulesKeepTheEnvironments();
};

void tst_EngineEnvironment::softwareSceneWithoutGpu_data()
{
    // Whether a GPU render node was found; backend is the scene backend the user chose, empty when
    // none was.
    QTest::addColumn<bool>("renderNode");
    QTest::addColumn<QByteArray>("backend");
    QTest::addColumn<bool>("software");
    QTest::newRow("no GPU") << false << QByteArray() << true;
    QTest::newRow("GPU") << true << QByteArray() << false;
    // A chosen backend is kept even without a GPU, so no software scene is forced.
    QTest::newRow("user's choice wins") << false << QByteArray("rhi") << false;
}

void tst_EngineEnvironment::softwareSceneWithoutGpu()
{
    QFETCH(bool, renderNode);
    QFETCH(QByteArray, backend);
    QFETCH(bool, software);
    QCOMPARE(EngineDefaults::useSoftwareScene(renderNode, backend), software);
}

void tst_EngineEnvironment::chromiumFlags_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("root");
    QTest::addColumn<QByteArray>("expected");
    // As root with no flags given, the result is the sandbox switch alone.
    QTest::newRow("root, nothing set") << QByteArray() << true << QByteArray("--no-sandbox");
    // Flags a user or a test passes through are kept, never replaced.
    QTest::newRow("root keeps a proxy")
        << QByteArray("--proxy-server=http://127.0.0.1:8080 --host-resolver-rules=\"MAP * ~NOTFOUND\"") << true
        << QByteArray("--proxy-server=http://127.0.0.1:8080 --host-resolver-rules=\"MAP * ~NOTFOUND\" --no-sandbox");
    // The sandbox is already off, so no second --no-sandbox is appended.
    QTest::newRow("root, already off") << QByteArray("--no-sandbox --foo") << true << QByteArray("--no-sandbox --foo");
    // Without root the flags pass through unchanged.
    QTest::newRow("other user keeps the sandbox") << QByteArray("--foo") << false << QByteArray("--foo");
    QTest::newRow("other user, nothing set") << QByteArray() << false << QByteArray();
}

void tst_EngineEnvironment::chromiumFlags()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, root);
    QFETCH(QByteArray, expected);
    QCOMPARE(EngineEnvironment::chromiumFlags(flags, root), expected);
}

void tst_EngineEnvironment::turnsSandboxOff_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("off");
    QTest::newRow("nothing set") << QByteArray() << false;
    QTest::newRow("other flags") << QByteArray("--disable-gpu --proxy-server=http://127.0.0.1:1") << false;
    QTest::newRow("among others") << QByteArray("--disable-gpu --no-sandbox") << true;
    // The engine reads a switch with one dash and ignores its value: so must
    // the check, or the sandbox could be turned off without a word.
    QTest::newRow("one dash") << QByteArray("-no-sandbox") << true;
    // The value after '=' is ignored, so this still turns the sandbox off.
    QTest::newRow("with a value") << QByteArray("--no-sandbox=1") << true;
    // Only the whole switch name counts; a longer name that starts with it does not.
    QTest::newRow("a longer name") << QByteArray("--no-sandbox-and-more") << false;
    // Text inside another flag's value is not a switch.
    QTest::newRow("inside a value") << QByteArray("--user-agent=--no-sandbox") << false;
}

void tst_EngineEnvironment::turnsSandboxOff()
{
    QFETCH(QByteArray, flags);
    QFETCH(bool, off);
    QCOMPARE(EngineEnvironment::turnsSandboxOff(flags), off);
}

void tst_EngineEnvironment::withoutIdleZygote_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("expected");
    // The zygote switch is added only when the flags turn the sandbox off, by the same rules as
    // turnsSandboxOff.
    QTest::newRow("sandbox on") << QByteArray("--disable-gpu") << QByteArray("--disable-gpu");
    QTest::newRow("nothing set") << QByteArray() << QByteArray();
    // A one-dash sandbox switch counts, so the zygote switch is appended after it.
    QTest::newRow("sandbox off") << QByteArray("--disable-gpu -no-sandbox")
                                 << QByteArray("--disable-gpu -no-sandbox --no-unsandboxed-zygote");
    // Already present, so it is not added twice.
    QTest::newRow("already asked for") << QByteArray("--no-unsandboxed-zygote --no-sandbox")
                                       << QByteArray("--no-unsandboxed-zygote --no-sandbox");
}

void tst_EngineEnvironment::withoutIdleZygote()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, expected);
    QCOMPARE(EngineDefaults::withoutIdleZygote(flags), expected);
}

void tst_EngineEnvironment::engineDefaultsComeFirst_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<QByteArray>("expected");
    // With no flags given the result is the default alone, with no trailing blank.
    QTest::newRow("nothing set") << QByteArray() << QByteArray("--js-flags=--no-memory-reducer");
    // The engine keeps the last of a repeated switch: the user's wins.
    QTest::newRow("user's own js flags")
        << QByteArray("--js-flags=--expose-gc") << QByteArray("--js-flags=--no-memory-reducer --js-flags=--expose-gc");
}

void tst_EngineEnvironment::engineDefaultsComeFirst()
{
    QFETCH(QByteArray, flags);
    QFETCH(QByteArray, expected);
    QCOMPARE(EngineDefaults::withEngineFlags(flags), expected);
}

void tst_EngineEnvironment::takeEngineArguments_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QByteArrayList>("kept");
    QTest::addColumn<QByteArray>("taken");
    // Without the switch argv and argc are left as they are.
    QTest::newRow("none") << QByteArrayList{"brawlscope", "-style", "fusion"}
                          << QByteArrayList{"brawlscope", "-style", "fusion"} << QByteArray();
    // Everything after the switch is removed from argv and returned joined by blanks.
    QTest::newRow("after the switch")
        << QByteArrayList{"brawlscope", "-style", "fusion", "--webEngineArgs", "--no-sandbox", "--disable-gpu"}
        << QByteArrayList{"brawlscope", "-style", "fusion"} << QByteArray("--no-sandbox --disable-gpu");
    // The switch itself is matched without regard to case.
    QTest::newRow("any case") << QByteArrayList{"brawlscope", "--WEBENGINEARGS", "--no-sandbox"}
                              << QByteArrayList{"brawlscope"} << QByteArray("--no-sandbox");
    // The switch alone is removed too, and nothing is taken.
    QTest::newRow("switch alone") << QByteArrayList{"brawlscope", "--webEngineArgs"} << QByteArrayList{"brawlscope"}
                                  << QByteArray();
    // One argument stays one flag in the variable, blanks and all.
    QTest::newRow("blanks quoted")
        << QByteArrayList{"brawlscope", "--webEngineArgs", "--host-resolver-rules=MAP * ~NOTFOUND"}
        << QByteArrayList{"brawlscope"} << QByteArray("\"--host-resolver-rules=MAP * ~NOTFOUND\"");
}

void tst_EngineEnvironment::takeEngineArguments()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QByteArrayList, kept);
    QFETCH(QByteArray, taken);
    // A main()-style argv: pointers into the QByteArrays of arguments, which outlive the call,
    // ended by a null pointer.
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // argc counts the arguments without the terminating null.
    int argc = int(arguments.size());

    QCOMPARE(EngineEnvironment::takeEngineArguments(argc, argv.data()), taken);
    // After the call argc is the count left, and the first argc entries must be the kept ones.
    QCOMPARE(QByteArrayList(argv.data(), argv.data() + argc), kept);
    // The shortened argv must still be null-terminated where argc now ends.
    QCOMPARE(argv[argc], nullptr);
}

void tst_EngineEnvironment::gatheredFlagsHaveDefaultsUnlessTurnedOff_data()
{
    QTest::addColumn<QByteArray>("offValue");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("defaults");
    QTest::addColumn<QByteArray>("expected");
    // The program's flags first, the variable's next, the command line's last:
    // a later one wins. With the defaults off the engine gets exactly the
    // user's flags and, as root, the sandbox switch it cannot start without.
    QTest::newRow("unset, root") << QByteArray() << true << true
                                 << QByteArray("--js-flags=--no-memory-reducer --proxy-server=http://127.0.0.1:1 "
                                               "--js-flags=--expose-gc --no-sandbox --no-unsandboxed-zygote");
    // "0" leaves the defaults on, and without root no sandbox switches are added.
    QTest::newRow("0, other user") << QByteArray("0") << false << true
                                   << QByteArray("--js-flags=--no-memory-reducer --proxy-server=http://127.0.0.1:1 "
                                                 "--js-flags=--expose-gc");
    // The zygote switch comes with the defaults, so with them off only --no-sandbox is added,
    // though the sandbox is off.
    QTest::newRow("1, root") << QByteArray("1") << true << false
                             << QByteArray("--proxy-server=http://127.0.0.1:1 --js-flags=--expose-gc --no-sandbox");
    // Any value other than empty or "0" in these rows turns the defaults off.
    QTest::newRow("yes, other user") << QByteArray("yes") << false << false
                                     << QByteArray("--proxy-server=http://127.0.0.1:1 --js-flags=--expose-gc");
}

void tst_EngineEnvironment::gatheredFlagsHaveDefaultsUnlessTurnedOff()
{
    QFETCH(QByteArray, offValue);
    QFETCH(bool, root);
    QFETCH(bool, defaults);
    QFETCH(QByteArray, expected);
    // Checked on its own so a wrong row shows whether the off value or the merge went wrong.
    QCOMPARE(EngineDefaults::enabled(offValue), defaults);
    // The second argument plays the variable's flags and the third the command line's, in the
    // order the expected strings show.
    QCOMPARE(EngineEnvironment::gatheredFlags("--proxy-server=http://127.0.0.1:1", "--js-flags=--expose-gc",
                                              EngineDefaults::enabled(offValue), root),
             expected);
}

void tst_EngineEnvironment::loggingRulesKeepTheEnvironments_data()
{
    QTest::addColumn<QByteArray>("environment"); // QT_LOGGING_RULES
    QTest::addColumn<bool>("listing");           // the engine's start-up listing
    QTest::addColumn<bool>("pageWarnings");      // the pages' console warnings
    // With no environment rules the defaults leave the start-up listing off and page warnings on.
    QTest::newRow("none") << QByteArray() << false << true;
    // Regression: the defaults replaced the rules of the engine tests, whose
    // pages then filled the logs with their console warnings.
    QTest::newRow("kept") << QByteArray("js.warning=false") << false << false;
    // A rule in the environment turning the listing on beats the defaults, and the other rule is
    // kept.
    QTest::newRow("the environment's win")
        << QByteArray("js.warning=false;qt.webenginecontext.info=true") << true << false;
}

void tst_EngineEnvironment::loggingRulesKeepTheEnvironments()
{
    QFETCH(QByteArray, environment);
    QFETCH(bool, listing);
    QFETCH(bool, pageWarnings);
    // Categories are matched to filter rules by name, so these local objects see the rules set
    // below.
    const QLoggingCategory engineContext("qt.webenginecontext");
    const QLoggingCategory pages("js");
    // Sets the process-wide rules, which every category in the test binary then follows.
    QLoggingCategory::setFilterRules(EngineDefaults::loggingRules(environment));
    // Resets the rules when the slot ends, pass or fail, so the next row starts without them.
    const auto cleanup = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    QCOMPARE(engineContext.isInfoEnabled(), listing);
    QCOMPARE(pages.isWarningEnabled(), pageWarnings);
}

QTEST_GUILESS_MAIN(tst_EngineEnvironment)
#include "tst_engineenvironment.moc"

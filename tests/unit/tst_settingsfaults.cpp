/*
 * Runs stress and fault tests on IniSettingsStore, using the helper program SETTINGS_WRITER as
 * separate processes that share one settings file. Several helpers save at once, others are killed
 * partway through a run, a folder is made read-only, an empty lock is left behind, and the file is
 * edited by hand while a store holds it open. Afterwards the file is read with QSettings and
 * checked with verifyParses, so that no key is lost and no value is left half-written.
 * lastRoundOfKey predicts what each key should hold, given the last round the helper reported.
 */
#include "filebytes.h"
#include "settings/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace {

// Path of the helper executable, fixed at build time; initTestCase fails early if this file cannot
// be run.
const QString Writer = QStringLiteral(SETTINGS_WRITER);
const QString Race = QStringLiteral("Race");

QString settingsFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("Brawlscope.ini"));
}

// Every save waits for the disk (QSaveFile syncs before it renames), about
// 15 ms on an ordinary disk here; in memory 4 x 500 saves take about a second.
QString fastFolderTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QFileInfo(memory).isWritable() ? memory + QStringLiteral("/tst_settingsfaults-XXXXXX")
                                           : QDir::tempPath() + QStringLiteral("/tst_settingsfaults-XXXXXX");
}

/// What "settingswriter write" leaves under name-<key> after saving rounds 0..last.
QString lastRoundOfKey(int last, int key, int keys)
{
    // Finds the largest round up to last that is congruent to key modulo keys; the double modulo
    // keeps C++'s negative remainders in range. Example: last 499, key 2 and keys 5 give 499 - 2,
    // round 497. Last 1 with key 3 gives 1 - 3 = -2, so that key was never written and the result
    // is a null string.
    const int round = last - ((last - key) % keys + keys) % keys;
    return round < 0 ? QString() : QStringLiteral("round ") + QString::number(round);
}

std::unique_ptr<QProcess> startWriter(const QString &file, const QStringList &args)
{
    auto process = std::make_unique<QProcess>();
    process->start(Writer, QStringList{file} + args);
    return process;
}

// The file is whole by QSettings' measure and by the store's own: a store
// opened on it saves without setting anything aside or complaining.
void verifyParses(const QString &path)
{
    {
        QSettings settings(path, QSettings::IniFormat);
        QVERIFY(!settings.allKeys().isEmpty());
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    IniSettingsStore store(path);
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);
    // If the store took the file for damaged, this save would show it as a problem or a
    // ".damaged-" backup, and the next two checks reject both.
    store.saveSetting(QStringLiteral("Check"), QStringLiteral("after"), QStringLiteral("yes"));
    QCOMPARE(problems.count(), 0);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());
}

} // namespace

class tst_SettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void concurrentWritersLoseNoKey();
    void killedWriterLeavesOnlyCompleteValues();
    void readOnlyConfigFolderIsReportedOnce();
    void emptyLockOfAKilledCopyDoesNotStallSaves();
    void fileDamagedWhileRunningIsBackedUpOnce_data();
    void fileDamagedWhileRunningIsBackedUpOnce();
    void leftoverOfAKilledSaveIsRemovedAtStart_data();
    void leftoverOfAKilledSaveIsRemovedAtStart();
};

void tst_SettingsFaults::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(QFileInfo(Writer).isExecutable(), qPrintable(Writer));
}

void tst_SettingsFaults::concurrentWritersLoseNoKey()
{
    constexpr int Writers = 4;
    constexpr int Rounds = 500;
    constexpr int Keys = 5;
    QTemporaryDir dir(fastFolderTemplate());
    const QString path = settingsFile(dir);

    QElapsedTimer clock;
    clock.start();
    std::vector<std::unique_ptr<QProcess>> writers;
    // Each of the four helpers saves 500 rounds over its own five keys, named "w<n>-<key>". A lost
    // update shows up as a key holding an older round than lastRoundOfKey(499, key, 5).
    for (int w = 0; w < Writers; ++w) {
        writers.push_back(startWriter(path, {QStringLiteral("write"), QStringLiteral("w%1").arg(w),
                                             QString::number(Rounds), QString::number(Keys)}));
    }
    for (const auto &writer : writers) {
        QVERIFY(writer->waitForFinished(60000));
        QCOMPARE(writer->exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer->exitCode(), 0);
        // The helper prints its problem count last, so a problem seen by any helper fails the
        // test.
        QVERIFY(writer->readAllStandardOutput().endsWith("problems 0\n"));
    }
    qInfo("%d writers x %d synced saves: %lld ms", Writers, Rounds, qint64(clock.elapsed()));

    QSettings settings(path, QSettings::IniFormat);
    for (int w = 0; w < Writers; ++w) {
        for (int key = 0; key < Keys; ++key) {
            const QString name = Race + QStringLiteral("/w%1-%2").arg(w).arg(key);
            QCOMPARE(settings.value(name).toString(), lastRoundOfKey(Rounds - 1, key, Keys));
        }
    }
    verifyParses(path);
}

void tst_SettingsFaults::killedWriterLeavesOnlyCompleteValues()
{
    constexpr int Keys = 7;
    QTemporaryDir dir(fastFolderTemplate());
    const QString path = settingsFile(dir);
    QHash<QString, QStringList> allowed; // key -> the values it may hold

    // Each run is killed after a different number of finished saves, and
    // the next run must first get past the lock the killed one left behind.
    for (const int killAfter : {40, 157, 333}) {
        // Each run uses its own key names, so keys from earlier runs are checked as well and must
        // survive the saves of later runs.
        const QString name = QStringLiteral("run%1").arg(killAfter);
        auto writer = startWriter(path, {QStringLiteral("write"), name, QStringLiteral("1000000"),
                                         QString::number(Keys)});
        QByteArray output;
        // Reads until the helper has printed killAfter lines. Ten seconds of silence ends the loop
        // early, and the line-count check below then fails with the helper's error output.
        while (output.count('\n') < killAfter && writer->waitForReadyRead(10000))
            output += writer->readAllStandardOutput();
        writer->kill();
        QVERIFY(writer->waitForFinished(10000));
        QCOMPARE(writer->exitStatus(), QProcess::CrashExit);
        output += writer->readAllStandardOutput();

        const QList<QByteArray> lines = output.trimmed().split('\n');
        QVERIFY2(lines.size() >= killAfter, writer->readAllStandardError().constData());
        // The last line has the form "saved N", so skipping the six-character prefix yields the
        // last round N.
        const int lastSaved = lines.constLast().mid(int(qstrlen("saved "))).toInt();
        // Example: if the last line reads "saved 156" with 7 keys, key 3 may hold "round 150" or
        // "round 157", while key 2 holds "round 156" either way.
        for (int key = 0; key < Keys; ++key) {
            // The save under way when the kill came may or may not have landed.
            allowed[name + u'-' + QString::number(key)] = {lastRoundOfKey(lastSaved, key, Keys),
                                                          lastRoundOfKey(lastSaved + 1, key, Keys)};
        }
    }

    QSettings settings(path, QSettings::IniFormat);
    for (auto it = allowed.cbegin(); it != allowed.cend(); ++it) {
        const QString value = settings.value(Race + u'/' + it.key()).toString();
        QVERIFY2(it.value().contains(value), qPrintable(it.key() + QStringLiteral(" holds ") + value));
    }
    verifyParses(path);
}

void tst_SettingsFaults::readOnlyConfigFolderIsReportedOnce()
{
    // Root writes through any permission, so as root the store runs in a
    // copy of the helper that has become "nobody" and owns the folder.
    const bool root = geteuid() == 0;
    const passwd *nobody = getpwnam("nobody");
    if (root && !nobody)
        QSKIP("no user \"nobody\" to drop privileges to");
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Brawlscope"));
    const QString path = folder + QStringLiteral("/Brawlscope.ini");
    const QByteArray content = "[Other]\nkey=value\n";
    QVERIFY(QDir().mkpath(folder));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    if (root) {
        // QTemporaryDir gives its folder to its owner alone, so as root it is opened up for
        // "nobody" to reach the folder inside.
        QVERIFY(chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        QVERIFY(chown(QFile::encodeName(folder).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
        QVERIFY(chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) == 0);
    }
    // With 0500 the folder can be read and entered but not written, so no lock, temporary or
    // backup file can be made in it. The guard sets 0700 again so the temporary folder can be
    // deleted.
    QVERIFY(chmod(QFile::encodeName(folder).constData(), 0500) == 0);
    const auto restore = qScopeGuard([&folder] { chmod(QFile::encodeName(folder).constData(), 0700); });

    auto probe = startWriter(path, {QStringLiteral("probe"), QStringLiteral("--unprivileged")});
    QVERIFY(probe->waitForFinished(30000));
    QCOMPARE(probe->exitCode(), 0);

    // The probe must fall back to the default when reading and report exactly one problem.
    QCOMPARE(probe->readAllStandardOutput(), QByteArray("read <default>\nproblems 1\n"));
    QCOMPARE(readFile(path), content);
    // Nothing else may be left in the folder, hidden files included.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Brawlscope.ini")});
}

// A copy killed before it wrote its id into the lock file made every save
// wait for QLockFile's 30 s stale time.
void tst_SettingsFaults::emptyLockOfAKilledCopyDoesNotStallSaves()
{
    QTemporaryDir dir;
    const QString path = settingsFile(dir);
    QFile lock(path + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock is created empty and closed again, so the store finds it in place when it saves.
    lock.close();
    IniSettingsStore store(path);
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);

    QElapsedTimer clock;
    clock.start();
    store.saveSetting(Race, QStringLiteral("k"), QStringLiteral("v"));

    // Five seconds is far below that stale time, so only a store that gets past the empty lock
    // passes; the lock must also be gone afterwards.
    QCOMPARE_LT(clock.elapsed(), 5000);
    QCOMPARE(problems.count(), 0);
    QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Race/k")).toString(),
             QStringLiteral("v"));
    QVERIFY(!lock.exists());
}

void tst_SettingsFaults::fileDamagedWhileRunningIsBackedUpOnce_data()
{
    QTest::addColumn<QByteArray>("edit"); // appended by hand while the store is open
    QTest::addColumn<bool>("damaged");
    QTest::newRow("stray line") << QByteArray("hand=kept\nnot a setting\n") << true;
    QTest::newRow("unclosed section") << QByteArray("hand=kept\n[Engine\nx=y\n") << true;
    // The length is given because the literal holds a NUL: the ten bytes of "hand=kept\n", the NUL
    // and a newline.
    QTest::newRow("NUL byte") << QByteArray("hand=kept\n\0\n", 12) << true;
    QTest::newRow("well-formed edit") << QByteArray("hand=kept\n") << false;
}

// The damage check ran only when the store opened: a file damaged by hand
// while the program ran was rewritten without its unreadable lines, and
// without a backup.
void tst_SettingsFaults::fileDamagedWhileRunningIsBackedUpOnce()
{
    QFETCH(QByteArray, edit);
    QFETCH(bool, damaged);
    QTemporaryDir dir;
    const QString path = settingsFile(dir);
    IniSettingsStore store(path);
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);
    store.saveSetting(Race, QStringLiteral("before"), QStringLiteral("saved"));
    // The edit is appended to what the store itself wrote, and the file is then overwritten behind
    // the store's back.
    const QByteArray handEdited = readFile(path) + edit;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(handEdited) == handEdited.size());
    }

    // There are two saves after the edit, so a second backup or problem caused by the later save
    // would be caught.
    for (const char *key : {"after", "later"})
        store.saveSetting(Race, QLatin1String(key), QStringLiteral("saved"));

    const QStringList backups = QDir(dir.path()).entryList({QStringLiteral("Brawlscope.ini.damaged-*")});
    QCOMPARE(backups.size(), damaged ? 1 : 0);
    QCOMPARE(problems.count(), damaged ? 1 : 0);
    if (damaged)
        QCOMPARE(readFile(dir.filePath(backups.constFirst())), handEdited);
    const QByteArray saved = readFile(path);
    // The saved file must keep the hand-written line even when the rest of the edit was damaged.
    for (const QByteArray line : {"before=saved", "hand=kept", "after=saved", "later=saved"})
        QVERIFY2(saved.contains(line), saved.constData());
}

void tst_SettingsFaults::leftoverOfAKilledSaveIsRemovedAtStart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    // Only this row is removed; each later row differs from it in one respect: its age, its
    // letters, a digit, the file it sits beside, or being the lock.
    QTest::newRow("save file of a killed writer") << "Brawlscope.ini.qWeRtY" << 120 << true;
    QTest::newRow("save file of a writer at work") << "Brawlscope.ini.qWeRtY" << 5 << false;
    QTest::newRow("the user's copy") << "Brawlscope.ini.backup" << 120 << false;
    QTest::newRow("the user's capitalised copy") << "Brawlscope.ini.Before" << 120 << false;
    QTest::newRow("not six letters") << "Brawlscope.ini.qWeRt7" << 120 << false;
    QTest::newRow("another file's save file") << "Other.ini.qWeRtY" << 120 << false;
    QTest::newRow("lock") << "Brawlscope.ini.lock" << 120 << false;
}

// A writer killed in the middle of a save leaves QSaveFile's file beside the
// settings file, for good.
void tst_SettingsFaults::leftoverOfAKilledSaveIsRemovedAtStart()
{
    QFETCH(QString, name);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    QFile left(dir.filePath(name));
    // The half-written content is flushed so the file exists on disk before its time is changed.
    QVERIFY(left.open(QIODevice::WriteOnly) && left.write("[Race]\nhalf=wri") > 0 && left.flush());
    // The modification time is set back: at 120 s the file counts as left over, while at 5 s it
    // may still belong to a writer at work.
    QVERIFY(left.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    left.close();

    IniSettingsStore store(settingsFile(dir));
    QCOMPARE(!left.exists(), removed);
}

QTEST_GUILESS_MAIN(tst_SettingsFaults)
#include "tst_settingsfaults.moc"

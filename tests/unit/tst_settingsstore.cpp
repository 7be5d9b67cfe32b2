#include "filebytes.h"
#include "settings/inisettingsstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Home");
const QString Key = QStringLiteral("MRURL");
const QString Default = QStringLiteral("<default>");

QString settingsFile(const QTemporaryDir &dir)
{
    return dir.filePath(QStringLiteral("Brawlscope.ini"));
}

// QSettings shares one parsed copy of a file among all objects in a process
// that name it by the same path. Reaching the file through a linked folder
// gives a store its own copy, read from disk, as another running program has.
QString sameFileForAnotherCopy(const QTemporaryDir &dir, const QString &linkName)
{
    QFile::link(dir.path(), dir.filePath(linkName));
    return dir.filePath(linkName + QStringLiteral("/Brawlscope.ini"));
}

QStringList backupsIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("Brawlscope.ini.damaged-*")}, QDir::Files);
}

} // namespace

class tst_SettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void roundTrip_data();
    void roundTrip();
    void absentKeyDiffersFromEmptyValue();
    void handWrittenValues_data();
    void handWrittenValues();
    void runningCopiesShareTheFile();
    void damagedFile_data();
    void damagedFile();
    void damagedFileBackupNeverReplacesAnother();
    void unwritableStore_data();
    void unwritableStore();
    void defaultFilePathFollowsXdgConfigHome();
};

void tst_SettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    // Each value carries something that INI syntax or QSettings treats specially: blanks, list
    // separators, a leading @, quotes, backslashes, line breaks or a NUL.
    QTest::newRow("blanks at both ends") << QStringLiteral("  padded\t ");
    QTest::newRow("only blanks") << QStringLiteral("   ");
    QTest::newRow("comma") << QStringLiteral("a,b, c");
    QTest::newRow("semicolon") << QStringLiteral("a;b");
    QTest::newRow("equals") << QStringLiteral("a=b=");
    QTest::newRow("leading @") << QStringLiteral("@home");
    QTest::newRow("leading @ and a type name") << QStringLiteral("@ByteArray(x)");
    QTest::newRow("double quotes") << QStringLiteral("\"say \"hi\"\"");
    QTest::newRow("backslashes") << QStringLiteral("C:\\dir\\");
    QTest::newRow("line breaks") << QStringLiteral("one\ntwo\r\n");
    QTest::newRow("tab") << QStringLiteral("\tindented");
    // The length is given because the literal holds a NUL.
    QTest::newRow("NUL") << QString::fromUtf16(u"a\0b", 3);
    QTest::newRow("INI syntax") << QStringLiteral("[Home]\n;x=y #z");
    QTest::newRow("non-ASCII") << QStringLiteral("Früh ✓ 日本\u3000");
    // The 16-character piece repeated 6400 times gives 102400 characters.
    QTest::newRow("100 KB") << QStringLiteral("Früh, ✓;=@\"\\\n\t ").repeated(100 * 1024 / 16);
}

void tst_SettingsStore::roundTrip()
{
    QFETCH(QString, value);
    QTemporaryDir dir;
    IniSettingsStore store(settingsFile(dir));

    store.saveSetting(Section, Key, value);

    QCOMPARE(store.getSetting(Section, Key, Default), value);
    // The fresh store reads from disk, so this checks the saved bytes and not a copy held in
    // memory.
    IniSettingsStore fresh(sameFileForAnotherCopy(dir, QStringLiteral("fresh")));
    QCOMPARE(fresh.getSetting(Section, Key, Default), value);
}

void tst_SettingsStore::absentKeyDiffersFromEmptyValue()
{
    QTemporaryDir dir;
    const QString path = settingsFile(dir);
    IniSettingsStore store(path);

    QCOMPARE(store.getSetting(Section, Key, Default), Default);
    QVERIFY2(!QFile::exists(path), "reading created the file");

    store.saveSetting(Section, QStringLiteral("other"), QStringLiteral("x"));
    const QByteArray before = readFile(path);
    QCOMPARE(store.getSetting(Section, Key, Default), Default);
    // Reading an absent key must leave the file's bytes as they were.
    QCOMPARE(readFile(path), before);

    // A null string is saved, and it must read back as empty rather than as the default.
    store.saveSetting(Section, Key, QString());
    QCOMPARE(store.getSetting(Section, Key, Default), QString());
    IniSettingsStore fresh(sameFileForAnotherCopy(dir, QStringLiteral("fresh")));
    QCOMPARE(fresh.getSetting(Section, Key, Default), QString());
}

void tst_SettingsStore::handWrittenValues_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("expected");
    QTest::newRow("unquoted list") << QByteArray("k=a, b") << QStringLiteral("a, b");
    // QSettings reads an unquoted comma-separated value as a list, and the store returns it joined
    // by ", ", so "a,b,c" reads as "a, b, c".
    QTest::newRow("list without blanks") << QByteArray("k=a,b,c") << QStringLiteral("a, b, c");
    QTest::newRow("quoted list") << QByteArray("k=\"a, b\"") << QStringLiteral("a, b");
    QTest::newRow("list starting with @") << QByteArray("k=@a, b") << QStringLiteral("@a, b");
    // An @ that does not start a known type name is kept as plain text.
    QTest::newRow("unknown @ type") << QByteArray("k=@home") << QStringLiteral("@home");
    QTest::newRow("blanks around =") << QByteArray("k = v ") << QStringLiteral("v");
}

void tst_SettingsStore::handWrittenValues()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(writeFile(settingsFile(dir), "[Home]\n" + line + '\n'));

    IniSettingsStore store(settingsFile(dir));

    QCOMPARE(store.getSetting(Section, QStringLiteral("k"), Default), expected);
}

void tst_SettingsStore::runningCopiesShareTheFile()
{
    QTemporaryDir dir;
    IniSettingsStore a(settingsFile(dir));
    IniSettingsStore b(sameFileForAnotherCopy(dir, QStringLiteral("b")));

    a.saveSetting(Section, QStringLiteral("first"), QStringLiteral("from A"));
    // Each store saves while the other has the file open, so every save must merge with what the
    // other wrote instead of replacing it.
    b.saveSetting(Section, QStringLiteral("second"), QStringLiteral("from B"));
    a.saveSetting(Section, QStringLiteral("third"), QStringLiteral("from A again"));

    IniSettingsStore fresh(sameFileForAnotherCopy(dir, QStringLiteral("fresh")));
    QCOMPARE(fresh.getSetting(Section, QStringLiteral("first"), Default), QStringLiteral("from A"));
    QCOMPARE(fresh.getSetting(Section, QStringLiteral("second"), Default), QStringLiteral("from B"));
    QCOMPARE(fresh.getSetting(Section, QStringLiteral("third"), Default),
             QStringLiteral("from A again"));

    QCOMPARE(b.getSetting(Section, QStringLiteral("third"), Default), QStringLiteral("from A again"));
    a.saveSetting(Section, QStringLiteral("first"), QStringLiteral("changed by A"));
    // b sees A's change on its next read, without being reopened.
    QCOMPARE(b.getSetting(Section, QStringLiteral("first"), Default), QStringLiteral("changed by A"));
}

void tst_SettingsStore::damagedFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<QString>("kept"); // what Home/k reads before and after repair; null: anything

    QByteArray binary;
    for (int i = 0; i < 1024; ++i)
        binary += char(i * 37);
    QTest::newRow("binary garbage") << binary << true << QString();
    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run.
    QRandomGenerator generator(20240611);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random << true << Default;
    QTest::newRow("cut in the middle of a line") << QByteArray("[Home]\nk=v\n[Engine]\nEngi") << true
                                                 << QStringLiteral("v");
    // This is 10485760 bytes with no line break at all.
    QTest::newRow("10 MB line") << QByteArray(10 * 1024 * 1024, 'x') << true << Default;
    QTest::newRow("invalid UTF-8") << QByteArray("[Home]\nk=v\nname=caf\xE9\n") << true
                                   << QStringLiteral("v");
    // The explicit length keeps the NUL byte in the data.
    QTest::newRow("NUL byte") << QByteArray("[Home]\nk=v\n\0\n", 12) << true << QStringLiteral("v");
    QTest::newRow("stray line") << QByteArray("[Home]\nk=v\nnot a setting\n") << true
                                << QStringLiteral("v");
    QTest::newRow("unclosed section") << QByteArray("[Home\nk=v\n") << true << QString();
    // Comments, a byte-order mark, CRLF line ends and blanks around = are all valid, so this row
    // must not count as damaged.
    QTest::newRow("hand-edited, comments, BOM, CRLF")
        << QByteArray("\xEF\xBB\xBF; comment\r\n# another\r\n\r\n[Home]\r\nk = v\r\n") << false
        << QStringLiteral("v");
}

void tst_SettingsStore::damagedFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    QFETCH(QString, kept);
    QTemporaryDir dir;
    const QString path = settingsFile(dir);
    QVERIFY(writeFile(path, content));
    // The file is written before the store opens it, so the store meets the damage from the start.
    IniSettingsStore store(path);
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);

    const QString read = store.getSetting(Section, QStringLiteral("k"), Default);
    if (!kept.isNull())
        QCOMPARE(read, kept);
    // Reading alone must neither change nor move the damaged file; the backup appears only after
    // the saves below.
    QCOMPARE(readFile(path), content);

    store.saveSetting(Section, QStringLiteral("new"), QStringLiteral("saved"));
    // A second save checks that the same damage is neither backed up nor reported twice.
    store.saveSetting(Section, QStringLiteral("newer"), QStringLiteral("saved too"));

    const QStringList backups = backupsIn(dir);
    if (damaged) {
        QCOMPARE(backups.size(), 1);
        const QString backup = dir.filePath(backups.first());
        QCOMPARE(readFile(backup), content);
        QCOMPARE(problems.count(), 1);
        // The message must contain the backup's full path.
        QVERIFY2(problems.first().first().toString().contains(backup),
                 qPrintable(problems.first().first().toString()));
    } else {
        QCOMPARE(backups, QStringList());
        QCOMPARE(problems.count(), 0);
    }
    IniSettingsStore fresh(sameFileForAnotherCopy(dir, QStringLiteral("fresh")));
    QCOMPARE(fresh.getSetting(Section, QStringLiteral("new"), Default), QStringLiteral("saved"));
    QCOMPARE(fresh.getSetting(Section, QStringLiteral("newer"), Default), QStringLiteral("saved too"));
    if (!kept.isNull())
        QCOMPARE(fresh.getSetting(Section, QStringLiteral("k"), Default), kept);
}

void tst_SettingsStore::damagedFileBackupNeverReplacesAnother()
{
    QTemporaryDir dir;
    const QString path = settingsFile(dir);
    // Occupy the backup names of the coming seconds so the store must choose another.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList earlier;
    for (int second = 0; second < 3; ++second) {
        earlier << path + QStringLiteral(".damaged-")
                + now.addSecs(second).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        QVERIFY(writeFile(earlier.last(), "earlier backup"));
    }
    // The file's only line is not a setting, so the store must treat the file as damaged.
    QVERIFY(writeFile(path, "not a setting\n"));

    IniSettingsStore store(path);
    store.saveSetting(Section, Key, QStringLiteral("x"));

    for (const QString &backup : std::as_const(earlier))
        QCOMPARE(readFile(backup), QByteArray("earlier backup"));
    const QStringList backups = backupsIn(dir);
    QCOMPARE(backups.size(), earlier.size() + 1);
    const auto holdsOriginal = [&dir](const QString &name) {
        return readFile(dir.filePath(name)) == "not a setting\n";
    };
    // Exactly one backup holds the damaged content, so it was neither written twice nor written
    // over an earlier one.
    QCOMPARE(std::count_if(backups.cbegin(), backups.cend(), holdsOriginal), 1);
}

void tst_SettingsStore::unwritableStore_data()
{
    QTest::addColumn<QString>("blocker"); // what stands in the way, relative to the folder
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<QString>("file");
    // The tests run as root, so only the shape of the file system can refuse a write.
    QTest::newRow("a file where its folder belongs")
        << QStringLiteral("notadir") << false << QStringLiteral("notadir/Brawlscope.ini");
    // A folder at the file's own path makes both reading and writing fail.
    QTest::newRow("a folder where the file belongs")
        << QStringLiteral("Brawlscope.ini") << true << QStringLiteral("Brawlscope.ini");
}

void tst_SettingsStore::unwritableStore()
{
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QString, file);
    QTemporaryDir dir;
    if (blockerIsFolder)
        QVERIFY(QDir(dir.path()).mkdir(blocker));
    else
        QVERIFY(writeFile(dir.filePath(blocker), "in the way"));
    const QString path = dir.filePath(file);
    IniSettingsStore store(path);
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);

    QCOMPARE(store.getSetting(Section, Key, Default), Default);
    store.saveSetting(Section, Key, QStringLiteral("first"));
    store.saveSetting(Section, Key, QStringLiteral("second"));

    // Two failed saves produce a single problem, and its message names the file's path.
    QCOMPARE(problems.count(), 1);
    QVERIFY2(problems.first().first().toString().contains(path),
             qPrintable(problems.first().first().toString()));
    // The last saved value still reads back, even though it could not be written to disk.
    QCOMPARE(store.getSetting(Section, Key, Default), QStringLiteral("second"));
}

void tst_SettingsStore::defaultFilePathFollowsXdgConfigHome()
{
    QTemporaryDir configHome;
    // The variable's earlier state, set or not, is recorded so the guard can restore it exactly
    // and turn test mode on again for later tests.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([wasSet, &previous] {
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", previous);
        else
            qunsetenv("XDG_CONFIG_HOME");
        QStandardPaths::setTestModeEnabled(true);
    });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    // Test mode would send QStandardPaths to a test location, so it is turned off here to let
    // XDG_CONFIG_HOME take effect.
    QStandardPaths::setTestModeEnabled(false);

    QCOMPARE(IniSettingsStore::defaultFilePath(),
             configHome.path() + QStringLiteral("/Brawlscope/Brawlscope.ini"));
}

QTEST_GUILESS_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"

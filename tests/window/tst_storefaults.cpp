/*
 * Checks that a damaged settings file does not stop the window. Each row writes bad bytes to a
 * temporary file, and frmBrowser loads through an IniSettingsStore on that file with fake ports.
 * Two engine changes then save. The first save must report one problem, set the damaged bytes
 * aside unchanged and store the default engine.
 */
#include "settings/settingskeys.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

class tst_StoreFaults : public QObject
{
    Q_OBJECT

private slots:
    void windowStartsOnADamagedSettingsFile_data();
    void windowStartsOnADamagedSettingsFile();
};

void tst_StoreFaults::windowStartsOnADamagedSettingsFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("label"); // what the lines before the damage leave
    // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    QByteArray random(4096, Qt::Uninitialized);
    QRandomGenerator generator(20240611);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    QTest::newRow("random bytes") << random << QStringLiteral("Search Google:");
    // The Engine line ends before the cut, so it still applies; only the broken last line is lost.
    QTest::newRow("cut in the middle of a line")
        << QByteArray("[Home]\nEngine=lycos\nAddre") << QStringLiteral("Search Lycos:");
}

// The program must open on its defaults when the settings file is damaged,
// keep the user's file and tell about it once, at the first save.
void tst_StoreFaults::windowStartsOnADamagedSettingsFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, label);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Brawlscope.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
    }
    IniSettingsStore store(path);
    // The spy is attached before the window loads, so the load itself must report nothing.
    QSignalSpy problems(&store, &SettingsStore::problemOccurred);
    ScriptedDialogs dialogs;
    RecordingCompanion companion;
    FakeShell shell;
    auto *view = new FakeWebView;
    frmBrowser window(BrowserPorts{view, &store, &dialogs, &companion, &shell});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.controls().Label1->text(), label);
    QCOMPARE(problems.count(), 0);

    window.menus().action(QStringLiteral("mnuyahoo"))->trigger();
    // There are two saves but one problem: the damage is told once, not at every save.
    window.menus().action(QStringLiteral("mnugoogle"))->trigger();

    QCOMPARE(window.controls().Label1->text(), QStringLiteral("Search Google:"));
    QCOMPARE(problems.count(), 1);
    // The backup name's suffix is not fixed, so the folder is searched by pattern and exactly one
    // match is required.
    const QStringList backups =
        QDir(dir.path()).entryList({QStringLiteral("Brawlscope.ini.damaged-*")}, QDir::Files);
    QCOMPARE(backups.size(), 1);
    QFile backup(dir.filePath(backups.first()));
    QVERIFY(backup.open(QIODevice::ReadOnly));
    QCOMPARE(backup.readAll(), content);
    QCOMPARE(store.getSetting(SettingsKeys::Home, SettingsKeys::Engine, QString()),
             SettingsKeys::DefaultEngine);
    // The problem goes out through the store's signal only, never as a dialog.
    QCOMPARE(dialogs.asked, QStringList());
}

QTEST_MAIN(tst_StoreFaults)
#include "tst_storefaults.moc"

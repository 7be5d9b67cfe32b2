#include "enginepure/profilelock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Locker = QStringLiteral(PROFILE_LOCKER);

} // namespace

/// One process at a time on a profile folder: a second one is kept out while
/// the first lives, and a lock left by one that died keeps nobody out.
class tst_ProfileLock : public QObject
{
    Q_OBJECT

private slots:
    void anotherProcessKeepsTheFolderOnlyWhileItLives_data();
    void anotherProcessKeepsTheFolderOnlyWhileItLives();
    void folderThatCannotBeMadeIsUnwritable();
};

void tst_ProfileLock::anotherProcessKeepsTheFolderOnlyWhileItLives_data()
{
    QTest::addColumn<QString>("holderEnd"); // how the other process ends before this one claims
    QTest::addColumn<int>("outcome");
    QTest::newRow("holder running") << "" << int(ProfileLock::HeldElsewhere);
    QTest::newRow("holder exited") << "exit" << int(ProfileLock::Held);
    QTest::newRow("holder killed, its lock file left") << "kill" << int(ProfileLock::Held);
}

void tst_ProfileLock::anotherProcessKeepsTheFolderOnlyWhileItLives()
{
    QFETCH(QString, holderEnd);
    QFETCH(int, outcome);
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("data/Brawlscope")); // missing: made by the claim
    QProcess holder;
    holder.start(Locker, {folder});
    QVERIFY(holder.waitForReadyRead(20000));
    QCOMPARE(holder.readAllStandardOutput(), QByteArray("held\n"));

    if (holderEnd == QLatin1String("exit")) {
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(20000));
        QCOMPARE(holder.exitCode(), 0);
    } else if (holderEnd == QLatin1String("kill")) {
        holder.kill();
        QVERIFY(holder.waitForFinished(20000));
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("profile.lock"))));
    }
    {
        const ProfileLock lock(folder);
        QCOMPARE(int(lock.outcome()), outcome);
    }
    holder.closeWriteChannel();
    QVERIFY(holder.state() == QProcess::NotRunning || holder.waitForFinished(20000));

    // Whoever held it, once every claim has ended the folder is free again.
    QCOMPARE(ProfileLock(folder).outcome(), ProfileLock::Held);
}

void tst_ProfileLock::folderThatCannotBeMadeIsUnwritable()
{
    const QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a file")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot make the profile folder .*")));
    QCOMPARE(ProfileLock(file.fileName() + QStringLiteral("/Brawlscope")).outcome(), ProfileLock::Unwritable);
}

QTEST_GUILESS_MAIN(tst_ProfileLock)

#include "tst_profilelock.moc"

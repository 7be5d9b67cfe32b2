/*
 * Tests the session file, the running marker and the delayed session writer, each inside a fresh
 * temporary folder made by init and removed by cleanup. SessionFile writes a whole Session and
 * reads it back with a status of Read, Absent or Unreadable; it moves an unreadable file aside
 * under a "session.damaged-" name. RunningMarker is set, tested and cleared at a single path.
 * SessionWriter calls its snapshot function only when it actually writes, either after its delay
 * or on flush, and reports failures through writeFailed.
 */
#include "filebytes.h"
#include "history/runningmarker.h"
#include "history/sessionfile.h"
#include "history/sessionwriter.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

using ReadStatus = SessionFile::ReadStatus;

QByteArray everyByte()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// Two windows as a user leaves them: one maximised over a normal place,
// one full screen, each with a back and forward list.
Session twoWindows()
{
    // The first window's history is every byte value repeated 12 times, 3072 bytes, so any byte
    // must survive the round trip. The second window sits at negative coordinates, and its URL
    // carries escapes, a query and a fragment.
    return {
        {QRect(40, 30, 1144, 850), true, false, everyByte().repeated(12),
         QUrl(QStringLiteral("http://www.sherdog.com/news/"))},
        {QRect(-200, 600, 800, 600), false, true, QByteArray("history of the second window"),
         QUrl(QStringLiteral("https://example.org/%C3%A9cole?q=a%20b#part"))},
    };
}

} // namespace

class tst_SessionFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup() { m_dir.reset(); }

    void twoWindowsRoundTrip();
    void noFileIsNothingToRestore();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void runningMarkerTellsACrashFromACleanExit();
    void writerWritesWithinTheDelayWhatIsOpenThen();
    void writerFlushWritesOnlyAWaitingChange();
    void writerReportsTheFirstFailure();

private:
    QString sessionPath() const { return m_dir->filePath(QStringLiteral("session")); }
    QStringList keptFiles() const
    {
        return QDir(m_dir->path()).entryList({QStringLiteral("session.damaged-*")}, QDir::Files);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_SessionFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_SessionFile::twoWindowsRoundTrip()
{
    // None of the folders in this path exist yet, so the write must create them.
    const SessionFile file(m_dir->filePath(QStringLiteral("made/on/write/session")));
    QVERIFY(file.write(twoWindows()));
    const SessionFile::ReadResult read = file.read();
    QCOMPARE(read.status, ReadStatus::Read);
    QCOMPARE(read.session, twoWindows());

    // A later write replaces the whole file.
    QVERIFY(file.write(twoWindows().mid(1)));
    QCOMPARE(file.read().session, twoWindows().mid(1));
    QVERIFY(file.remove());
    QCOMPARE(file.read().status, ReadStatus::Absent);
    // Removing a file that is already gone still reports success.
    QVERIFY(file.remove());
}

void tst_SessionFile::noFileIsNothingToRestore()
{
    const SessionFile::ReadResult read = SessionFile(sessionPath()).read();
    QCOMPARE(read.status, ReadStatus::Absent);
    QVERIFY(read.session.isEmpty());
    QVERIFY(keptFiles().isEmpty());
}

void tst_SessionFile::unreadableFileIsKeptAside_data()
{
    // This folder is deleted when the function returns; only the bytes held in whole are kept for
    // the rows.
    const QTemporaryDir written;
    const QString path = written.filePath(QStringLiteral("session"));
    QVERIFY(SessionFile(path).write(twoWindows()));
    const QByteArray whole = readFile(path);
    // The format's version follows the four bytes of the magic number.
    QByteArray otherVersion = whole;
    // Index 7 lies in the four bytes after the magic number, so only the version changes and the
    // rest of the file stays valid.
    otherVersion[7] = 2;

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n not a session at all").repeated(20);
    QTest::newRow("empty") << QByteArray();
    // Twelve bytes cover the magic number, the version and the four bytes that the last row
    // overwrites as the window count.
    QTest::newRow("cut after the header") << whole.left(12);
    QTest::newRow("cut in the second window") << whole.left(whole.size() - 10);
    QTest::newRow("another format version") << otherVersion;
    QTest::newRow("bytes after the session") << whole + QByteArray("more");
    // Bytes 8 to 11 become 0xFFFFFFFF, which is 4294967295 as an unsigned 32-bit count, and the
    // read must still report Unreadable.
    QTest::newRow("a count of four billion windows") << whole.left(8) + QByteArray("\xff\xff\xff\xff") + whole.mid(12);
}

void tst_SessionFile::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeFile(sessionPath(), bytes));

    const SessionFile file(sessionPath());
    const SessionFile::ReadResult read = file.read();
    QCOMPARE(read.status, ReadStatus::Unreadable);
    QVERIFY(read.session.isEmpty());
    QCOMPARE(keptFiles().size(), 1);
    QCOMPARE(read.keptAs, m_dir->filePath(keptFiles().first()));
    QCOMPARE(readFile(read.keptAs), bytes);
    // The file is moved, not copied: the kept file holds the same bytes and nothing remains at the
    // session path.
    QVERIFY(!QFile::exists(sessionPath()));

    // The next write starts afresh beside the kept file.
    QVERIFY(file.write(twoWindows()));
    QCOMPARE(file.read().session, twoWindows());
    QCOMPARE(keptFiles().size(), 1);
}

void tst_SessionFile::runningMarkerTellsACrashFromACleanExit()
{
    const QString path = m_dir->filePath(QStringLiteral("made/on/set/running"));
    QVERIFY(!RunningMarker(path).isSet());

    QVERIFY(RunningMarker(path).set());
    // A run that ended without clearing it: the next run finds it set.
    QVERIFY(RunningMarker(path).isSet());
    // One that cannot be written says so.
    QVERIFY(!RunningMarker(path + QStringLiteral("/below")).set());

    QVERIFY(RunningMarker(path).clear());
    QVERIFY(!RunningMarker(path).isSet());
    QVERIFY(RunningMarker(path).clear());
}

void tst_SessionFile::writerWritesWithinTheDelayWhatIsOpenThen()
{
    Session open = twoWindows();
    int snapshots = 0;
    SessionWriter writer(SessionFile(sessionPath()), [&] {
        ++snapshots;
        return open;
    }, 500ms);

    // The first change at 0 ms starts the 500 ms delay. If the change at 350 ms restarted the
    // delay, the write would come at 850 ms, past the 750 ms the wait below allows.
    writer.sessionChanged();
    QTest::qWait(350);
    // Changes meanwhile neither write nor put the write off.
    open.removeLast();
    writer.sessionChanged();
    QVERIFY(!QFile::exists(sessionPath()));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sessionPath()), 400);
    QCOMPARE(SessionFile(sessionPath()).read().session, open);
    // The snapshot is taken once, at write time, so the file holds only the single window left
    // after removeLast.
    QCOMPARE(snapshots, 1);
    QVERIFY(!writer.isPending());
}

void tst_SessionFile::writerFlushWritesOnlyAWaitingChange()
{
    int snapshots = 0;
    SessionWriter writer(SessionFile(sessionPath()), [&] {
        ++snapshots;
        return twoWindows();
    });
    // With no change waiting, flush succeeds without asking for a snapshot or writing anything.
    QVERIFY(writer.flush());
    QCOMPARE(snapshots, 0);

    writer.sessionChanged();
    QVERIFY(writer.flush());
    QCOMPARE(snapshots, 1);
    QCOMPARE(SessionFile(sessionPath()).read().session, twoWindows());
    QVERIFY(!writer.isPending());
}

void tst_SessionFile::writerReportsTheFirstFailure()
{
    QVERIFY(writeFile(sessionPath(), "a file where a folder should be"));
    // The target folder is really the plain file written above, so every write fails.
    SessionWriter writer(SessionFile(sessionPath() + QStringLiteral("/session")), twoWindows);
    QSignalSpy failed(&writer, &SessionWriter::writeFailed);
    for (int i = 0; i < 2; ++i) {
        writer.sessionChanged();
        QVERIFY(!writer.flush());
    }
    QTRY_COMPARE(failed.count(), 1);
    // The extra wait gives any late second signal, such as one from the delay timer, time to
    // arrive.
    QTest::qWait(20);
    QCOMPARE(failed.count(), 1);
    QVERIFY(failed.first().first().toString().contains(QDir::toNativeSeparators(sessionPath())));
}

QTEST_GUILESS_MAIN(tst_SessionFile)
#include "tst_sessionfile.moc"

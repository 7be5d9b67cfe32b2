#include "launch/instanceguard.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>

#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

/// The first copy of the program: a guard that listens in a thread of its
/// own, so that a start in the test's thread can wait for its answers.
class RunningCopy
{
public:
    explicit RunningCopy(const QString &profileFolder)
    {
        m_thread.start();
        m_guard = new InstanceGuard(profileFolder);
        m_guard->moveToThread(&m_thread);
        // Queued to the test's thread through the context object.
        QObject::connect(m_guard, &InstanceGuard::launched, &m_receiver,
                         [this](const Launch &launch) { received.append(launch); });
        QMetaObject::invokeMethod(
            m_guard, [this] { m_tookOver = !m_guard->handOver({}) && m_guard->isListening(); },
            Qt::BlockingQueuedConnection);
    }
    ~RunningCopy()
    {
        QMetaObject::invokeMethod(m_guard, [this] { delete m_guard; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool listens() const { return m_tookOver; }

    QList<Launch> received;

private:
    QThread m_thread;
    QObject m_receiver;
    InstanceGuard *m_guard = nullptr;
    bool m_tookOver = false;
};

/// A message of length bytes announced by its 32-bit big-endian length.
QByteArray framed(const QByteArray &message, quint32 length)
{
    QByteArray header(4, '\0');
    qToBigEndian(length, header.data());
    return header + message;
}

/// Leaves a socket file at path that nobody listens on, as a killed copy does.
bool leaveStaleSocket(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    qstrncpy(address.sun_path, name.constData(), sizeof address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound && QFile::exists(path);
}

} // namespace

/// Launches and their hand-over between copies of the program on one profile folder.
class tst_InstanceGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void launchSurvivesItsMessage_data();
    void launchSurvivesItsMessage();
    void damagedMessagesAreNoLaunch_data();
    void damagedMessagesAreNoLaunch();
    void laterStartHandsItsLaunchToTheRunningCopy_data();
    void laterStartHandsItsLaunchToTheRunningCopy();
    void anotherProfileFolderRunsOnItsOwn();
    void socketOfAKilledCopyDoesNotBlockTheNextStart();
    void copyThatDoesNotAnswerKeepsItsSocketAndGetsNothing();
    void damagedMessagesAreRefusedAndTheCopyGoesOn_data();
    void damagedMessagesAreRefusedAndTheCopyGoesOn();

private:
    QTemporaryDir m_runtime;
};

void tst_InstanceGuard::initTestCase()
{
    // Each test run has sockets of its own.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_InstanceGuard::launchSurvivesItsMessage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("workingFolder");
    QTest::newRow("none") << QStringList() << "/home/fan";
    QTest::newRow("addresses") << QStringList{"http://127.0.0.1:8000/x?a=1&b=2", "sherdog.com"} << "/home/fan";
    QTest::newRow("blanks, new lines, non-ASCII") << QStringList{"card\nline.html", "  ", "Ünïcödé 試合.html"}
                                                  << "/home/fän/my cards";
    QTest::newRow("empty arguments") << QStringList{"", "x", ""} << "";
}

void tst_InstanceGuard::launchSurvivesItsMessage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, workingFolder);
    const Launch launch{arguments, workingFolder};
    QCOMPARE(Launch::decoded(launch.encoded()), std::optional<Launch>(launch));
}

void tst_InstanceGuard::damagedMessagesAreNoLaunch_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("mark alone") << QByteArray("brawlscope-launch/1");
    QTest::newRow("another version") << QByteArray("brawlscope-launch/2") + '\0' + "/home" + '\0' + "x";
    QTest::newRow("something else") << QByteArray("GET / HTTP/1.1\r\n\r\n");
}

void tst_InstanceGuard::damagedMessagesAreNoLaunch()
{
    QFETCH(QByteArray, message);
    QCOMPARE(Launch::decoded(message), std::nullopt);
}

void tst_InstanceGuard::laterStartHandsItsLaunchToTheRunningCopy_data()
{
    QTest::addColumn<int>("folderLength");
    QTest::newRow("short profile folder") << 10;
    // Far longer than a unix socket's path may be.
    QTest::newRow("long profile folder") << 300;
}

void tst_InstanceGuard::laterStartHandsItsLaunchToTheRunningCopy()
{
    QFETCH(int, folderLength);
    QTemporaryDir data;
    const QString folder = data.filePath(QString(folderLength, QLatin1Char('p')).replace(100, 1, u'/'));
    RunningCopy first(folder);
    QVERIFY(first.listens());
    QVERIFY(QFile::encodeName(InstanceGuard::socketPath(folder)).size() <= 100);

    const Launch launch{{QStringLiteral("http://127.0.0.1:8000/x"), QStringLiteral("card.html")},
                        QStringLiteral("/home/fan/cards")};
    InstanceGuard second(folder);
    QVERIFY(second.handOver(launch));
    QVERIFY(!second.isListening());
    QTRY_COMPARE(first.received, QList<Launch>{launch});

    // The same folder by another path is the same profile.
    InstanceGuard third(folder + QStringLiteral("/../") + QFileInfo(folder).fileName());
    QVERIFY(third.handOver({}));
    QTRY_COMPARE(first.received.size(), 2);
}

void tst_InstanceGuard::anotherProfileFolderRunsOnItsOwn()
{
    QTemporaryDir one, other;
    RunningCopy first(one.path());
    InstanceGuard second(other.path());
    QVERIFY(!second.handOver({{QStringLiteral("x")}, {}}));
    QVERIFY(second.isListening());
    QCoreApplication::processEvents();
    QVERIFY(first.received.isEmpty());
}

void tst_InstanceGuard::socketOfAKilledCopyDoesNotBlockTheNextStart()
{
    QTemporaryDir data;
    QVERIFY(leaveStaleSocket(InstanceGuard::socketPath(data.path())));
    auto next = std::make_unique<RunningCopy>(data.path());
    QVERIFY(next->listens());
    // And it serves the starts after it.
    InstanceGuard later(data.path());
    QVERIFY(later.handOver({{QStringLiteral("x")}, {}}));
    QTRY_COMPARE(next->received.size(), 1);
}

void tst_InstanceGuard::copyThatDoesNotAnswerKeepsItsSocketAndGetsNothing()
{
    QTemporaryDir data;
    const QString path = InstanceGuard::socketPath(data.path());
    // A copy that hangs: it listens, and this thread never lets it answer.
    QLocalServer hung;
    QVERIFY(hung.listen(path));

    InstanceGuard later(data.path());
    later.setTimeout(300);
    QVERIFY(!later.handOver({{QStringLiteral("x")}, {}}));
    QVERIFY(!later.isListening());
    QVERIFY(QFile::exists(path));
    // The launch never went out: the hung copy opens nothing when it recovers.
    QVERIFY(hung.waitForNewConnection(1000));
    QLocalSocket *connection = hung.nextPendingConnection();
    connection->waitForReadyRead(100);
    QCOMPARE(connection->readAll(), QByteArray());
}

void tst_InstanceGuard::damagedMessagesAreRefusedAndTheCopyGoesOn_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("longer than any launch") << framed({}, quint32(InstanceGuard::MaxMessageBytes) + 1);
    QTest::newRow("longest length") << framed({}, 0xffffffffu);
    QTest::newRow("not a launch") << framed("hello", 5);
    QTest::newRow("cut short") << framed("brawlscope-launch/1", 400);
}

void tst_InstanceGuard::damagedMessagesAreRefusedAndTheCopyGoesOn()
{
    QFETCH(QByteArray, sent);
    QTemporaryDir data;
    RunningCopy first(data.path());
    {
        QLocalSocket client;
        client.connectToServer(InstanceGuard::socketPath(data.path()));
        QVERIFY(client.waitForConnected(5000));
        client.write(sent);
        QVERIFY(client.waitForBytesWritten(5000));
        // Refused: the copy hangs up, or, for a message cut short, waits for
        // the rest until this start gives up.
        client.waitForDisconnected(1000);
    }
    InstanceGuard later(data.path());
    QVERIFY(later.handOver({{QStringLiteral("after")}, {}}));
    QTRY_COMPARE(first.received.size(), 1);
    QCOMPARE(first.received.constFirst().arguments, QStringList{"after"});
}

QTEST_GUILESS_MAIN(tst_InstanceGuard)
#include "tst_instanceguard.moc"

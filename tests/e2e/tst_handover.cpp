#include "loopbackhttpserver.h"
#include "offlineengine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

/// How long a start may take to show its first page.
constexpr int StartTimeoutMs = 60000;

} // namespace

/// The program started more than once, as separate processes, on one profile
/// (one XDG_DATA_HOME): a later start hands its addresses to the running
/// copy, which opens a window on each, and ends at once with code 0.
class tst_HandOver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void laterStartOpensItsWindowInTheRunningCopy_data();
    void laterStartOpensItsWindowInTheRunningCopy();
    void laterStartsFileIsFoundInItsOwnFolder();
    void killedCopyDoesNotBlockTheNextStart();
    void anotherDataFolderRunsOnItsOwn();
    void terminatedCopyKeepsItsLastLogin();

private:
    /// Starts the program with arguments in folder cwd on dataHome (the
    /// test's own when empty).
    QProcess *start(const QStringList &arguments, const QString &cwd = {}, const QString &dataHome = {});
    /// Starts the program on path and waits until it has asked for it.
    QProcess *startOn(const char *path, const QString &dataHome = {});
    /// How often path was asked for so far.
    qsizetype requests(const char *path) const;
    /// Waits until path has been asked for more than before times.
    bool waitForRequest(const char *path, qsizetype before) const;

    LoopbackHttpServer m_proxy;
    LoopbackHttpServer m_pages;
    QTemporaryDir m_home;
    QList<QProcess *> m_started;
};

void tst_HandOver::initTestCase()
{
    QVERIFY(m_proxy.listen());
    QVERIFY(m_pages.listen());
    // The started programs inherit it: every outside request goes to the
    // loopback proxy (the test's pages are on loopback themselves), and
    // the engine is quiet.
    OfflineEngine::prepare(m_proxy.port());
    for (const char *path : {"/first", "/second", "/third", "/other", "/home"})
        m_pages.setPage(QLatin1String(path), "<!DOCTYPE html><title>Card</title>");
    // A login that lasts a day, reported once the profile's store holds
    // it, and a page that reports the cookies it finds.
    m_pages.setPage(QStringLiteral("/login"), "<!DOCTYPE html><title>Login</title><script>"
                                              "cookieStore.set({name: 'fan', value: 'octagon',"
                                              " expires: Date.now() + 86400000})"
                                              ".then(() => fetch('/logged-in'));</script>");
    m_pages.setPage(QStringLiteral("/member"), "<!DOCTYPE html><title>Member</title><script>"
                                               "fetch('/seen?' + document.cookie);</script>");
    // The stored home page, opened by a start without addresses.
    QDir(m_home.path()).mkpath(QStringLiteral("config/Brawlscope"));
    QFile settings(m_home.filePath(QStringLiteral("config/Brawlscope/Brawlscope.ini")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[Home]\nAddress=" + m_pages.url(QStringLiteral("/home")).toEncoded() + "\n");
}

void tst_HandOver::cleanup()
{
    for (QProcess *program : std::as_const(m_started)) {
        program->kill();
        program->waitForFinished(10000);
        delete program;
    }
    m_started.clear();
}

QProcess *tst_HandOver::start(const QStringList &arguments, const QString &cwd, const QString &dataHome)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       dataHome.isEmpty() ? m_home.filePath(QStringLiteral("data")) : dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home.filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto *program = new QProcess;
    program->setProcessEnvironment(environment);
    program->setWorkingDirectory(cwd.isEmpty() ? m_home.path() : cwd);
    // What pages log comes on stderr.
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QStringLiteral(BRAWLSCOPE_PROGRAM), arguments);
    m_started.append(program);
    if (!program->waitForStarted(10000))
        qWarning("the program did not start");
    return program;
}

QProcess *tst_HandOver::startOn(const char *path, const QString &dataHome)
{
    const qsizetype before = requests(path);
    QProcess *program = start({m_pages.url(QLatin1String(path)).toString()}, {}, dataHome);
    return waitForRequest(path, before) ? program : nullptr;
}

qsizetype tst_HandOver::requests(const char *path) const
{
    return m_pages.requestedUrls().count(m_pages.url(QLatin1String(path)).toString());
}

bool tst_HandOver::waitForRequest(const char *path, qsizetype before) const
{
    return QTest::qWaitFor([this, path, before] { return requests(path) > before; }, StartTimeoutMs);
}

void tst_HandOver::laterStartOpensItsWindowInTheRunningCopy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected"); // what the running copy's new window asks the server for

    QTest::newRow("address") << QStringList{"<pages>/second"} << "/second";
    QTest::newRow("no address: the home page") << QStringList() << "/home";
}

void tst_HandOver::laterStartOpensItsWindowInTheRunningCopy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    arguments.replaceInStrings(QStringLiteral("<pages>"), m_pages.url(QString()).toString());
    QProcess *first = startOn("/first");
    QVERIFY(first);

    const qsizetype before = requests(qPrintable(expected));
    QProcess *later = start(arguments);
    QVERIFY(later->waitForFinished(StartTimeoutMs));
    QCOMPARE(later->exitStatus(), QProcess::NormalExit);
    QCOMPARE(later->exitCode(), 0);
    QVERIFY(waitForRequest(qPrintable(expected), before));
    QCOMPARE(first->state(), QProcess::Running);
}

void tst_HandOver::laterStartsFileIsFoundInItsOwnFolder()
{
    // A local page reaches no web server, so it says where it is on the
    // running copy's stderr.
    QTemporaryDir folder;
    QFile card(folder.filePath(QStringLiteral("card.html")));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write("<script>console.error('card shown from ' + location.href)</script>");
    card.close();
    QProcess *first = startOn("/first");
    QVERIFY(first);

    QProcess *later = start({QStringLiteral("card.html")}, folder.path());
    QVERIFY(later->waitForFinished(StartTimeoutMs));
    QCOMPARE(later->exitCode(), 0);
    const QByteArray shown = "card shown from " + QUrl::fromLocalFile(card.fileName()).toEncoded();
    QByteArray output;
    QVERIFY2(QTest::qWaitFor([&] { return (output += first->readAll()).contains(shown); }, StartTimeoutMs),
             output.constData());
}

void tst_HandOver::killedCopyDoesNotBlockTheNextStart()
{
    QProcess *first = startOn("/first");
    QVERIFY(first);
    first->kill(); // its socket stays behind
    QVERIFY(first->waitForFinished(10000));

    QProcess *next = startOn("/second");
    QVERIFY(next);
    QCOMPARE(next->state(), QProcess::Running);
    // It is the running copy now.
    const qsizetype before = requests("/third");
    QProcess *later = start({m_pages.url(QStringLiteral("/third")).toString()});
    QVERIFY(later->waitForFinished(StartTimeoutMs));
    QCOMPARE(later->exitCode(), 0);
    QVERIFY(waitForRequest("/third", before));
}

void tst_HandOver::anotherDataFolderRunsOnItsOwn()
{
    QVERIFY(startOn("/first"));
    QTemporaryDir otherData;
    QProcess *other = startOn("/other", otherData.path());
    QVERIFY(other);
    QCOMPARE(other->state(), QProcess::Running);
}

void tst_HandOver::terminatedCopyKeepsItsLastLogin()
{
    // A logout or kill sends SIGTERM. The engine writes cookies only every
    // 30 s; the program ends as Exit does, so the login made just before is
    // on disk for the next start.
    QTemporaryDir data;
    QProcess *first = startOn("/login", data.path());
    QVERIFY(first);
    QVERIFY(waitForRequest("/logged-in", 0));
    first->terminate();
    QVERIFY(first->waitForFinished(StartTimeoutMs));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);

    QVERIFY(startOn("/member", data.path()));
    const QString seen = m_pages.url(QStringLiteral("/seen?")).toString();
    QString report;
    QVERIFY(QTest::qWaitFor([&] {
        for (const QString &url : m_pages.requestedUrls()) {
            if (url.startsWith(seen))
                report = url;
        }
        return !report.isEmpty();
    }, StartTimeoutMs));
    QCOMPARE(report, seen + QStringLiteral("fan=octagon"));
}

QTEST_GUILESS_MAIN(tst_HandOver)
#include "tst_handover.moc"

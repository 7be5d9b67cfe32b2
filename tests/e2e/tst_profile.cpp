#include "enginetest.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString Visitor = QStringLiteral(PROFILE_VISITOR);

/// Stores a cookie that lasts a day, a cookie for the session and a value in
/// the site's storage, each named after who.
QString storeScript(const QString &who)
{
    return QStringLiteral("document.cookie = '%1=1; Max-Age=86400'; document.cookie = '%1-session=1';"
                          " localStorage.setItem('%1', 'main card'); document.cookie")
        .arg(who);
}

/// What a page finds stored: its cookies, then the site storage's keys and values.
const QString ReadScript = QStringLiteral(
    "document.cookie + ' | ' + Object.keys(localStorage).sort().map(k => k + '=' + localStorage[k]).join(',')");

/// The names in folder, sorted.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

/// The program's profile across processes, each a session of the profile on
/// the same user folders: what a page keeps is there after a restart, and a
/// second process beside the first runs off the record without harming it.
class tst_Profile : public QObject
{
    Q_OBJECT
public:
    explicit tst_Profile(LoopbackHttpServer *) {}

private slots:
    void initTestCase();
    void init();
    void pageDataSurvivesARestartButSessionCookiesDoNot();
    void secondProcessRunsOffTheRecordBesideTheFirst();

private:
    /// Starts a session that runs script on the card page.
    std::unique_ptr<QProcess> start(const QString &script, bool stay = false);
    /// The JSON line a session printed first, once it has.
    QJsonObject answerOf(QProcess &session);
    /// Runs a whole session; its JSON line.
    QJsonObject visit(const QString &script);

    LoopbackHttpServer m_pages;
    std::unique_ptr<QTemporaryDir> m_home;
};

void tst_Profile::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/card.html"), htmlPage("Card"));
}

void tst_Profile::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

std::unique_ptr<QProcess> tst_Profile::start(const QString &script, bool stay)
{
    auto session = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_home->filePath(QStringLiteral("cache")));
    session->setProcessEnvironment(environment);
    QStringList arguments{m_pages.url(QStringLiteral("/card.html")).toString(), script};
    if (stay)
        arguments.prepend(QStringLiteral("--stay"));
    session->start(Visitor, arguments);
    return session;
}

QJsonObject tst_Profile::answerOf(QProcess &session)
{
    if (!QTest::qWaitFor([&session] { return session.canReadLine() || session.state() == QProcess::NotRunning; },
                         60000))
        return {};
    return QJsonDocument::fromJson(session.readLine()).object();
}

QJsonObject tst_Profile::visit(const QString &script)
{
    const std::unique_ptr<QProcess> session = start(script);
    const QJsonObject answer = answerOf(*session);
    if (!session->waitForFinished(60000) || session->exitCode() != 0)
        qWarning("the session failed: %s", session->readAllStandardError().constData());
    return answer;
}

void tst_Profile::pageDataSurvivesARestartButSessionCookiesDoNot()
{
    const QJsonObject first = visit(storeScript(QStringLiteral("kept")));
    QCOMPARE(first.value(QStringLiteral("claim")).toInt(), int(ProfileLock::Held));
    QCOMPARE(first.value(QStringLiteral("result")).toString(), QStringLiteral("kept=1; kept-session=1"));

    const QJsonObject restarted = visit(ReadScript);
    QCOMPARE(restarted.value(QStringLiteral("claim")).toInt(), int(ProfileLock::Held));
    QCOMPARE(restarted.value(QStringLiteral("result")).toString(), QStringLiteral("kept=1 | kept=main card"));

    // The profile keeps it all below the program's own folders (the cache
    // folder also holds the graphics driver's).
    QCOMPARE(entries(m_home->filePath(QStringLiteral("data"))), QStringList{QStringLiteral("Brawlscope")});
    const QStringList stored = entries(m_home->filePath(QStringLiteral("data/Brawlscope/QtWebEngine/Brawlscope")));
    for (const char *name : {"Cookies", "Local Storage", "Visited Links"})
        QVERIFY2(stored.contains(QLatin1String(name)), qPrintable(stored.join(u',')));
    QVERIFY(QFileInfo(m_home->filePath(QStringLiteral("cache/Brawlscope/Cache"))).isDir());
}

void tst_Profile::secondProcessRunsOffTheRecordBesideTheFirst()
{
    const std::unique_ptr<QProcess> first = start(storeScript(QStringLiteral("first")), true);
    QCOMPARE(answerOf(*first).value(QStringLiteral("claim")).toInt(), int(ProfileLock::Held));

    // The second one opens and loads while the first holds the profile, sees
    // nothing of it, and says on stderr that it keeps nothing.
    const std::unique_ptr<QProcess> second = start(storeScript(QStringLiteral("second")));
    const QJsonObject answer = answerOf(*second);
    QVERIFY(second->waitForFinished(60000));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(answer.value(QStringLiteral("claim")).toInt(), int(ProfileLock::HeldElsewhere));
    QCOMPARE(answer.value(QStringLiteral("result")).toString(), QStringLiteral("second=1; second-session=1"));
    const QByteArray said = second->readAllStandardError();
    QVERIFY2(said.contains("brawlscope.engine: another Brawlscope is running on "), said.constData());

    // The first goes on and ends as usual; what it stored is kept, and
    // nothing of the second.
    first->closeWriteChannel();
    QVERIFY(first->waitForFinished(60000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(visit(ReadScript).value(QStringLiteral("result")).toString(), QStringLiteral("first=1 | first=main card"));
}

int main(int argc, char *argv[])
{
    return runEngineTest<tst_Profile>(argc, argv);
}

#include "tst_profile.moc"

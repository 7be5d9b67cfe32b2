/*
 * Tests HistoryStore, a record of page visits kept in an SQLite file: recording, paging newest
 * first, title updates, word search, removing and clearing visits, writing at close, and what
 * happens when the file cannot be used. init gives every test a fresh temporary folder, openStore
 * waits until a new store reports On, and the files are checked by reading their bytes or through
 * a separate QSQLITE connection. A file that reads as damaged is renamed aside and the store turns
 * Off with one turnedOff signal, while a file that is locked, too new or unreachable turns the
 * store Off and is left byte for byte as it was.
 */
#include "filebytes.h"
#include "history/historystore.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Status = HistoryStore::Status;

// Visits are placed at offsets from this fixed time, so their order does not depend on the clock.
const QDateTime Base(QDate(2026, 3, 1), QTime(12, 0));

QList<QUrl> urlsOf(const QList<HistoryVisit> &visits)
{
    QList<QUrl> urls;
    for (const HistoryVisit &visit : visits)
        urls.append(visit.url);
    return urls;
}

QStringList titlesOf(const QList<HistoryVisit> &visits)
{
    QStringList titles;
    for (const HistoryVisit &visit : visits)
        titles.append(visit.title);
    return titles;
}

// Every byte of the database and its log, where forgotten text must not be.
QByteArray filesOf(const QString &databasePath)
{
    // The main file and its write-ahead log together, so text not yet copied back from the log is
    // searched too.
    return readFile(databasePath) + readFile(databasePath + QStringLiteral("-wal"));
}

// A connection of the test's own, as another program would open the file.
class OtherConnection
{
public:
    explicit OtherConnection(const QString &path)
    {
        // The result of open is not checked here; a failed connection shows later when exec
        // returns false.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Name);
        db.setDatabaseName(path);
        db.open();
    }
    // Removes the named connection so a later OtherConnection can add it again.
    ~OtherConnection() { QSqlDatabase::removeDatabase(Name); }
    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(Name));
        return query.exec(statement);
    }
    void close() { QSqlDatabase::database(Name).close(); }

private:
    // One fixed name, so only one such connection exists at a time.
    static inline const QString Name = QStringLiteral("other-program");
};

} // namespace

class tst_HistoryStore : public QObject
{
    Q_OBJECT

private slots:
    // Moves the standard locations of anything that asks QStandardPaths into test folders, away
    // from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();
    void cleanup();

    void visitsAreListedNewestFirstInPages();
    void aTitleChangeRenamesEveryVisitOfTheAddress();
    void search_data();
    void search();
    void searchAgreesWithReadingEveryVisit_data();
    void searchAgreesWithReadingEveryVisit();
    void removingAVisitKeepsTheAddressWhileOtherVisitsRemain();
    void clearSince_data();
    void clearSince();
    void everythingRecordedIsWrittenAtClose();
    void damagedFileIsKeptAsideAndHistoryTurnsOff_data();
    void damagedFileIsKeptAsideAndHistoryTurnsOff();
    void fileThatCannotBeUsedIsLeftAlone_data();
    void fileThatCannotBeUsedIsLeftAlone();

private:
    QString databasePath() const { return m_dir->filePath(QStringLiteral("history.sqlite")); }
    std::unique_ptr<HistoryStore> openStore(const QString &path = {});

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_HistoryStore::init()
{
    // A new folder for each test function and data row, so no history file carries over.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_HistoryStore::cleanup()
{
    // Deletes the folder and everything in it before the next row.
    m_dir.reset();
}

std::unique_ptr<HistoryStore> tst_HistoryStore::openStore(const QString &path)
{
    auto store = std::make_unique<HistoryStore>(path.isEmpty() ? databasePath() : path);
    // QTRY_COMPARE returns from the enclosing function on failure, which needs a void function,
    // hence the lambda; on failure the test is marked failed and the store is returned anyway.
    [&] { QTRY_COMPARE(store->status(), Status::On); }();
    return store;
}

void tst_HistoryStore::visitsAreListedNewestFirstInPages()
{
    auto store = openStore();
    const QUrl a(QStringLiteral("http://www.sherdog.com/"));
    const QUrl b(QStringLiteral("https://www.ufc.com/events"));
    // Recorded out of order, as a slow page's visit may arrive late.
    store->recordVisit(a, QStringLiteral("Sherdog"), Base.addSecs(10));
    store->recordVisit(b, QStringLiteral("UFC"), Base.addSecs(30));
    store->recordVisit(a, QStringLiteral("Sherdog"), Base.addSecs(20));
    store->recordVisit(b, QStringLiteral("UFC"), Base.addSecs(40));
    store->recordVisit(a, QStringLiteral("Sherdog"), Base.addSecs(50));

    const QList<HistoryVisit> all = store->visits(0, 100);
    // Sorted by visit time, not by recording order: 50 a, 40 b, 30 b, 20 a, 10 a.
    QCOMPARE(urlsOf(all), (QList<QUrl>{a, b, b, a, a}));
    QCOMPARE(all.first().time, Base.addSecs(50));
    QCOMPARE(all.last().time, Base.addSecs(10));
    // Pages of two, taken by offset and joined, must give the whole list with nothing missed or
    // repeated.
    QCOMPARE(store->visits(0, 2) + store->visits(2, 2) + store->visits(4, 2), all);
    // Offset 5 is past the last of the five visits, so the page is empty.
    QVERIFY(store->visits(5, 2).isEmpty());
}

void tst_HistoryStore::aTitleChangeRenamesEveryVisitOfTheAddress()
{
    auto store = openStore();
    const QUrl page(QStringLiteral("http://www.mmaweekly.com/live"));
    // A visit is reported before its page has a title.
    store->recordVisit(page, QString(), Base);
    store->updateTitle(page, QStringLiteral("Fight night"));
    // The search is case-insensitive and finds the title filled in after the visit.
    QCOMPARE(titlesOf(store->search(QStringLiteral("fight"), 0, 10)), QStringList{QStringLiteral("Fight night")});

    // A visit with a new title renames the earlier ones, and the later untitled visit takes the
    // known title, so all three show it.
    store->recordVisit(page, QStringLiteral("Fight night: round 3"), Base.addSecs(60));
    store->recordVisit(page, QString(), Base.addSecs(120));
    const QStringList renamed(3, QStringLiteral("Fight night: round 3"));
    QCOMPARE(titlesOf(store->visits(0, 10)), renamed);
    QCOMPARE(titlesOf(store->search(QStringLiteral("round"), 0, 10)), renamed);

    // An empty title keeps the one known; an address never visited is not added.
    store->updateTitle(page, QString());
    store->updateTitle(QUrl(QStringLiteral("http://never.example/")), QStringLiteral("round"));
    QCOMPARE(titlesOf(store->search(QStringLiteral("round"), 0, 10)), renamed);
}

void tst_HistoryStore::search_data()
{
    QTest::addColumn<QString>("words");
    // Indexes into the pages list of search(); page i is visited i seconds after Base, so page 4
    // is the newest.
    QTest::addColumn<QList<int>>("found"); // Pages of the fixture, newest first.

    QTest::newRow("a word of the title") << QStringLiteral("choke") << QList<int>{0};
    QTest::newRow("another case") << QStringLiteral("CHOKE") << QList<int>{0};
    // A word may match inside another word.
    QTest::newRow("a piece of a word") << QStringLiteral("ake") << QList<int>{0};
    QTest::newRow("every word must match") << QStringLiteral("naked choke") << QList<int>{0};
    // All words must occur in the same page's title or address.
    QTest::newRow("words in different pages") << QStringLiteral("choke ufc") << QList<int>{};
    QTest::newRow("a word of the address") << QStringLiteral("herdo") << QList<int>{0};
    // One word is matched in the title, the other in the address.
    QTest::newRow("title and address together") << QStringLiteral("results ufc-300") << QList<int>{1};
    QTest::newRow("non-ASCII in another case") << QStringLiteral("ÉCOLE") << QList<int>{2};
    // The address is searched decoded: %C3%A9 as é and %20 as a blank.
    QTest::newRow("the decoded address") << QStringLiteral("école?q=a") << QList<int>{2};
    // Page 3 has 42 and only page 2 has é, so no single page has both words.
    QTest::newRow("words of one and two letters") << QStringLiteral("42 é") << QList<int>{};
    QTest::newRow("a word of two letters") << QStringLiteral("42") << QList<int>{3};
    // "d=" matches inside "id=42", even next to a longer word.
    QTest::newRow("short and long words") << QStringLiteral("d= thread") << QList<int>{3};
    QTest::newRow("quotes are text") << QStringLiteral("\"and\"") << QList<int>{3};
    QTest::newRow("a star is text") << QStringLiteral("stars*") << QList<int>{3};
    // OR is only one more word to match, and no page holds "ufc" together with "choke", so nothing
    // is found.
    QTest::newRow("OR is a word") << QStringLiteral("choke OR ufc") << QList<int>{};
    QTest::newRow("a bracket is text") << QStringLiteral("NEAR(choke") << QList<int>{};
    QTest::newRow("an untitled page by its address") << QStringLiteral("judo-flips") << QList<int>{4};
    // Only blanks and tabs means no words, which lists every page, newest first.
    QTest::newRow("no words") << QStringLiteral(" \t ") << QList<int>{4, 3, 2, 1, 0};
    // Words contained in other words still have to match each on its own.
    QTest::newRow("words inside other words") << QStringLiteral("e ch choke ak naked") << QList<int>{0};
    QString paragraph;
    for (int n = 0; n < 400; ++n)
        paragraph += QStringLiteral("Rear naked choke tutorial ");
    // 400 repeats of the same four words still match page 0.
    QTest::newRow("a pasted paragraph") << paragraph << QList<int>{0};
    // Adds 1500 different words no page contains, so nothing matches, and the status check below
    // shows the store stays On.
    for (int n = 0; n < 1500; ++n)
        paragraph += QChar(0x4e00 + n) + QStringLiteral(" x") + QString::number(n) + u' ';
    QTest::newRow("thousands of different words") << paragraph << QList<int>{};
}

void tst_HistoryStore::search()
{
    QFETCH(QString, words);
    QFETCH(QList<int>, found);

    const QList<std::pair<QUrl, QString>> pages = {
        {QUrl(QStringLiteral("http://www.sherdog.com/news/rear-naked")), QStringLiteral("Rear naked choke tutorial")},
        {QUrl(QStringLiteral("https://www.ufc.com/event/ufc-300")), QStringLiteral("UFC 300 results")},
        {QUrl(QStringLiteral("https://example.org/%C3%A9cole?q=a%20b")), QStringLiteral("École de lutte")},
        {QUrl(QStringLiteral("http://forums.example/thread?id=42")), QStringLiteral("Quotes \"and\" stars*")},
        {QUrl(QStringLiteral("http://www.mmaweekly.com/judo-flips")), QString()},
    };
    auto store = openStore();
    for (qsizetype i = 0; i < pages.size(); ++i)
        store->recordVisit(pages.at(i).first, pages.at(i).second, Base.addSecs(i));

    QList<QUrl> expected;
    for (int page : found)
        expected.append(pages.at(page).first);
    QCOMPARE(urlsOf(store->search(words, 0, 100)), expected);
    QCOMPARE(store->status(), Status::On);
}

void tst_HistoryStore::searchAgreesWithReadingEveryVisit_data()
{
    QTest::addColumn<QString>("words");
    // A search takes another way through the visits when many addresses match.
    QTest::newRow("every address") << QStringLiteral("page");
    QTest::newRow("every address, a short word") << QStringLiteral("pa");
    QTest::newRow("a few addresses") << QStringLiteral("page10");
    QTest::newRow("short and long words") << QStringLiteral("e1 .example");
}

void tst_HistoryStore::searchAgreesWithReadingEveryVisit()
{
    QFETCH(QString, words);

    // The loop makes 2200 visits with page = visit * 7 % 1100; 7 and 1100 share no factor, so each
    // page is visited exactly twice, e.g. visit 157 gives page 1099.
    constexpr int Pages = 1100;
    auto store = openStore();
    for (int visit = 0; visit < 2 * Pages; ++visit) {
        const int page = (visit * 7) % Pages;
        store->recordVisit(QUrl(QStringLiteral("http://page%1.example/").arg(page)),
                           QStringLiteral("Page %1").arg(page), Base.addSecs(visit));
    }
    QList<HistoryVisit> expected;
    for (const HistoryVisit &visit : store->visits(0, 2 * Pages)) {
        // The expected list is computed directly: case-folded title and address joined by a
        // newline, so a word cannot span both.
        const QString text = visit.title.toCaseFolded() + u'\n' + visit.url.toDisplayString().toCaseFolded();
        const QStringList wordList = words.split(u' ');
        if (std::all_of(wordList.cbegin(), wordList.cend(), [&](const QString &word) { return text.contains(word); }))
            expected.append(visit);
    }
    // Makes sure each row really matches many visits.
    QVERIFY(expected.size() > 20);
    QCOMPARE(store->search(words, 0, 2 * Pages), expected);
    // A page taken at offset 7 must equal the same slice of the full result.
    QCOMPARE(store->search(words, 7, 13), expected.mid(7, 13));
}

void tst_HistoryStore::removingAVisitKeepsTheAddressWhileOtherVisitsRemain()
{
    auto store = openStore();
    const QUrl twice(QStringLiteral("http://www.sherdog.com/fightfinder"));
    const QUrl once(QStringLiteral("http://www.ufc.com/"));
    store->recordVisit(twice, QStringLiteral("Fight Finder"), Base);
    store->recordVisit(once, QStringLiteral("UFC"), Base.addSecs(10));
    store->recordVisit(twice, QStringLiteral("Fight Finder"), Base.addSecs(20));
    const QList<HistoryVisit> all = store->visits(0, 10);

    store->removeVisit(all.at(0).id);
    // Only the newest visit is gone, and the address stays since it has an older visit.
    QCOMPARE(store->visits(0, 10), all.mid(1));
    // The address's remaining visit is still found by search.
    QCOMPARE(store->search(QStringLiteral("finder"), 0, 10), all.mid(2));

    store->removeVisit(all.at(2).id);
    // Removing a visit that no longer exists changes nothing.
    store->removeVisit(all.at(2).id); // Gone already: nothing happens.
    QCOMPARE(store->visits(0, 10), all.mid(1, 1));
    // With both of its visits gone the address is no longer searchable.
    QVERIFY(store->search(QStringLiteral("finder"), 0, 10).isEmpty());
    QCOMPARE(store->status(), Status::On);
}

void tst_HistoryStore::clearSince_data()
{
    QTest::addColumn<qint64>("secondsAgo"); // -1: everything.
    QTest::addColumn<QStringList>("kept");  // Titles, newest first.

    // Clearing since an hour ago removes the visits 600 and 300 seconds ago; the older visit to
    // repeatedpage stays.
    QTest::newRow("the last hour") << qint64(3600)
                                   << QStringList{QStringLiteral("twohoursago"), QStringLiteral("twodaysago"),
                                                  QStringLiteral("repeatedpage")};
    QTest::newRow("the last day") << qint64(86400)
                                  << QStringList{QStringLiteral("twodaysago"), QStringLiteral("repeatedpage")};
    QTest::newRow("everything") << qint64(-1) << QStringList{};
}

void tst_HistoryStore::clearSince()
{
    QFETCH(qint64, secondsAgo);
    QFETCH(QStringList, kept);

    const QDateTime now = QDateTime::currentDateTime();
    const QList<std::pair<QString, qint64>> visits = {
        {QStringLiteral("repeatedpage"), 3 * 86400},
        {QStringLiteral("twodaysago"), 2 * 86400},
        {QStringLiteral("twohoursago"), 7200},
        {QStringLiteral("tenminutesago"), 600},
        {QStringLiteral("repeatedpage"), 300},
    };
    {
        auto store = openStore();
        for (const auto &[name, ago] : visits)
            store->recordVisit(QUrl(QStringLiteral("http://") + name + QStringLiteral(".example/")), name,
                               now.addSecs(-ago));
        // -1 clears everything; otherwise visits from the given time on are removed.
        if (secondsAgo < 0)
            store->clearAll();
        else
            store->clearSince(now.addSecs(-secondsAgo));
        QCOMPARE(titlesOf(store->visits(0, 10)), kept);
        // The page search finds repeatedpage once while its older visit is kept, and nothing after
        // clearAll.
        QCOMPARE(titlesOf(store->search(QStringLiteral("page"), 0, 10)).size(),
                 kept.contains(QStringLiteral("repeatedpage")) ? 1 : 0);
        // Flushes first, so the byte check below sees what the store has written.
        store->flush();
        // What was forgotten is gone from the file, not only from the lists.
        const QByteArray files = filesOf(databasePath());
        for (const auto &visit : visits) {
            // Names still kept are skipped, as their text is rightly still in the file.
            if (!kept.contains(visit.first))
                QVERIFY2(!files.contains(visit.first.toUtf8()), qPrintable(visit.first));
        }
    }
    // The first store is gone when its block ends; the reopened one must show the same list.
    auto reopened = openStore();
    QCOMPARE(titlesOf(reopened->visits(0, 10)), kept);
}

void tst_HistoryStore::everythingRecordedIsWrittenAtClose()
{
    constexpr int Count = 500;
    {
        // Constructed directly, without waiting for On, so visits may be recorded before the store
        // has opened its file.
        HistoryStore store(databasePath());
        for (int i = 0; i < Count; ++i)
            store.recordVisit(QUrl(QStringLiteral("http://page%1.example/").arg(i)), QString(), Base.addSecs(i));
    }
    // Every visit recorded, even just before the store was destroyed, must be in the file on
    // reopening.
    QCOMPARE(openStore()->visits(0, 2 * Count).size(), Count);
}

void tst_HistoryStore::damagedFileIsKeptAsideAndHistoryTurnsOff_data()
{
    QTest::addColumn<bool>("keepFirstPage"); // The header and the schema read well.
    QTest::newRow("garbage bytes") << false;
    QTest::newRow("damaged pages") << true;
}

void tst_HistoryStore::damagedFileIsKeptAsideAndHistoryTurnsOff()
{
    QFETCH(bool, keepFirstPage);

    // The page size this test takes the file to use; the damage is placed after the first page.
    constexpr qsizetype PageSize = 4096;
    // About 66,000 bytes of text that is not a database.
    QByteArray damaged = QByteArray("not a database at all ").repeated(3000);
    if (keepFirstPage) {
        {
            auto store = openStore();
            for (int i = 0; i < 300; ++i)
                store->recordVisit(QUrl(QStringLiteral("http://page%1.example/").arg(i)),
                                   QStringLiteral("Page %1").arg(i), Base.addSecs(i));
        }
        const QByteArray whole = readFile(databasePath());
        // More than four pages, so damage after the first page still hits the visit data.
        QVERIFY(whole.size() > 4 * PageSize);
        // The real first page followed by garbage, keeping the file's total size.
        damaged = whole.left(PageSize) + damaged.left(whole.size() - PageSize);
    }
    QVERIFY(writeFile(databasePath(), damaged));

    HistoryStore store(databasePath());
    QSignalSpy turnedOff(&store, &HistoryStore::turnedOff);
    // A damaged page shows only when it is read.
    QVERIFY(store.visits(0, 10).isEmpty());
    QCOMPARE(store.status(), Status::Off);
    // Recorded while Off: it must not be written and must not appear in a search.
    store.recordVisit(QUrl(QStringLiteral("http://after.example/")), QString(), Base);
    QVERIFY(store.search(QStringLiteral("after"), 0, 10).isEmpty());
    store.flush();

    const QStringList kept = QDir(m_dir->path()).entryList({QStringLiteral("history.sqlite.damaged-*")});
    // Exactly one copy kept aside, holding the damaged bytes unchanged, while the file and its log
    // are gone.
    QCOMPARE(kept.size(), 1);
    QCOMPARE(readFile(m_dir->filePath(kept.first())), damaged);
    QVERIFY(!QFile::exists(databasePath()));
    QVERIFY(!QFile::exists(databasePath() + QStringLiteral("-wal")));
    // QTRY because the signal may come after the status has changed.
    QTRY_COMPARE(turnedOff.count(), 1);
    // The signal's message names the kept file in the platform's path separators.
    QVERIFY(turnedOff.first().first().toString().contains(QDir::toNativeSeparators(m_dir->filePath(kept.first()))));

    // The next run starts a new file.
    auto next = openStore();
    next->recordVisit(QUrl(QStringLiteral("http://next.example/")), QStringLiteral("Next run"), Base);
    QCOMPARE(next->visits(0, 10).size(), 1);
}

void tst_HistoryStore::fileThatCannotBeUsedIsLeftAlone_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::newRow("locked by another program") << QStringLiteral("locked");
    QTest::newRow("from a newer version") << QStringLiteral("newer");
    QTest::newRow("its folder is a file") << QStringLiteral("folder");
}

void tst_HistoryStore::fileThatCannotBeUsedIsLeftAlone()
{
    QFETCH(QString, trouble);

    const QUrl earlier(QStringLiteral("http://earlier.example/"));
    // The temporary store is destroyed at the end of this statement, so the earlier visit is in
    // the file before the trouble starts.
    openStore()->recordVisit(earlier, QStringLiteral("Earlier"), Base);
    QString path = databasePath();
    OtherConnection other(path);
    if (trouble == QLatin1StringView("locked")) {
        // Holds the exclusive lock until other.close, so the store under test cannot use the file.
        QVERIFY(other.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    } else if (trouble == QLatin1StringView("newer")) {
        // A user_version higher than the store reads.
        QVERIFY(other.exec(QStringLiteral("PRAGMA user_version = 99")));
        other.close();
    } else {
        other.close();
        // Puts the file under a path whose folder is a file, so nothing can be created there.
        path += QStringLiteral("/history.sqlite");
    }
    const QByteArray before = readFile(databasePath());
    QVERIFY(!before.isEmpty());

    {
        HistoryStore store(path);
        QSignalSpy turnedOff(&store, &HistoryStore::turnedOff);
        store.recordVisit(QUrl(QStringLiteral("http://meanwhile.example/")), QString(), Base.addSecs(1));
        // QTRY because the store may turn Off some time after it is created.
        QTRY_COMPARE(store.status(), Status::Off);
        QVERIFY(store.visits(0, 10).isEmpty());
        QCOMPARE(turnedOff.count(), 1);
    }
    // The file is unchanged, so the visit recorded meanwhile was not written and nothing was
    // repaired.
    QCOMPARE(readFile(databasePath()), before);
    // Nothing was renamed aside, as only damaged files are.
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.damaged-*")}), QStringList());

    if (trouble == QLatin1StringView("locked")) {
        other.close();
        // Once the lock is gone the earlier visit reads back, and the meanwhile visit is absent.
        QCOMPARE(urlsOf(openStore()->visits(0, 10)), QList<QUrl>{earlier});
    }
}

QTEST_GUILESS_MAIN(tst_HistoryStore)
#include "tst_historystore.moc"

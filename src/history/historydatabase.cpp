#include "history/historydatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {

// Each entry brings the schema from the version before it to its own
// number (PRAGMA user_version): a later version appends, never edits.
// The search table holds each address's title and address case-folded, cut
// into trigrams, so that any piece of three characters or more is found
// through the index.
const QList<QStringList> SchemaSteps = {
    {
        QStringLiteral("CREATE TABLE urls(id INTEGER PRIMARY KEY, url TEXT NOT NULL UNIQUE, "
                       "title TEXT NOT NULL DEFAULT '', visit_count INTEGER NOT NULL DEFAULT 0, "
                       "last_visit INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE TABLE visits(id INTEGER PRIMARY KEY, url_id INTEGER NOT NULL, "
                       "time INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX visits_by_time ON visits(time)"),
        QStringLiteral("CREATE INDEX visits_by_url ON visits(url_id, time)"),
        QStringLiteral("CREATE VIRTUAL TABLE urls_search USING fts5(text, tokenize = 'trigram case_sensitive 1')"),
    },
};

// SQLite's primary result codes (the low byte of an extended one).
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

HistoryDatabase::Trouble troubleOf(const QSqlError &error)
{
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case SqliteBusy:
    case SqliteLocked:
        return HistoryDatabase::Trouble::Locked;
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return HistoryDatabase::Trouble::Damaged;
    default:
        return HistoryDatabase::Trouble::Other;
    }
}

// The trigram index finds pieces of three characters or more; shorter
// words are looked for in the text itself.
constexpr qsizetype TrigramLength = 3;

// Up to this many matching addresses, a search fetches their visits through
// the index and sorts them; beyond it, it walks all visits newest first
// until it has enough. On 100,000 visits of 25,000 addresses: 43 matching
// addresses take 1.2 ms the first way and 14 ms the second, 3,569 take 5.6
// and 1.5 ms.
constexpr int FewAddresses = 1000;

QString searchText(const QUrl &url, const QString &title)
{
    return title.toCaseFolded() + u'\n' + url.toDisplayString().toCaseFolded();
}

// The words that decide a search, case-folded: a word found inside another
// adds nothing, and the longest ones narrow it down most. SQLite and its
// full-text index refuse conditions nested deeper than a few hundred, so a
// pasted paragraph is searched by its longest words.
constexpr qsizetype MostWords = 32;

QStringList searchWords(const QString &text)
{
    QStringList words = text.toCaseFolded().simplified().split(u' ', Qt::SkipEmptyParts);
    std::stable_sort(words.begin(), words.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
    QStringList decisive;
    for (const QString &word : std::as_const(words)) {
        if (std::none_of(decisive.cbegin(), decisive.cend(), [&](const QString &kept) { return kept.contains(word); }))
            decisive.append(word);
    }
    return decisive.mid(0, MostWords);
}

QString ftsPhrase(QString word)
{
    return u'"' + word.replace(u'"', QLatin1StringView("\"\"")) + u'"';
}

} // namespace

HistoryDatabase::HistoryDatabase(const QString &filePath, const QString &connectionName)
    : m_filePath(filePath)
    , m_connectionName(connectionName)
    , m_db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName))
{
}

HistoryDatabase::~HistoryDatabase()
{
    close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

bool HistoryDatabase::open()
{
    if (!m_db.isValid())
        return fail(Trouble::Other, QStringLiteral("Qt's SQLite driver (libqt6sql6-sqlite) is missing"));
    const QString folder = QFileInfo(m_filePath).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(Trouble::Other, QStringLiteral("cannot make the folder ") + folder);
    m_db.setDatabaseName(m_filePath);
    // Another program holding the file is given a moment, not the default 5 s.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    if (!m_db.open())
        return fail(troubleOf(m_db.lastError()), m_db.lastError().text());
    // The first statement reads the file, so a file that is no database
    // shows here. WAL with NORMAL lets a commit return before the disk has
    // it; a power cut can lose the last visits but never damages the file.
    // Secure delete overwrites what forgetting frees.
    return exec(QStringLiteral("PRAGMA journal_mode = WAL")) && exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        && exec(QStringLiteral("PRAGMA secure_delete = ON")) && exec(QStringLiteral("PRAGMA temp_store = MEMORY"))
        && createOrCheckSchema() && exec(QStringLiteral("CREATE TEMP TABLE matches(id INTEGER PRIMARY KEY)"));
}

void HistoryDatabase::close()
{
    if (m_db.isOpen())
        m_db.close();
    m_inTransaction = false;
}

bool HistoryDatabase::createOrCheckSchema()
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("PRAGMA user_version")) || !query.next())
        return fail(Trouble::Other, QStringLiteral("no schema version"));
    const qsizetype version = query.value(0).toLongLong();
    query.finish();
    if (version > SchemaSteps.size())
        return fail(Trouble::Newer, QStringLiteral("schema version %1").arg(version));
    if (version == SchemaSteps.size())
        return true;
    if (!begin())
        return false;
    for (qsizetype step = version; step < SchemaSteps.size(); ++step) {
        for (const QString &statement : SchemaSteps.at(step)) {
            if (!exec(statement))
                return false;
        }
    }
    return exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaSteps.size())) && commit();
}

bool HistoryDatabase::begin()
{
    m_inTransaction = exec(QStringLiteral("BEGIN IMMEDIATE"));
    return m_inTransaction;
}

bool HistoryDatabase::commit()
{
    m_inTransaction = false;
    return exec(QStringLiteral("COMMIT"));
}

bool HistoryDatabase::recordVisit(const QUrl &url, const QString &title, qint64 time)
{
    const QString address = url.toString(QUrl::FullyEncoded);
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT id, title FROM urls WHERE url = ?"), {address}))
        return false;
    qint64 urlId = 0;
    if (query.next()) {
        urlId = query.value(0).toLongLong();
        const QString oldTitle = query.value(1).toString();
        // A visit reported before its page had a title keeps the one known.
        const QString newTitle = title.isEmpty() ? oldTitle : title;
        if (!run(query, QStringLiteral("UPDATE urls SET title = ?, visit_count = visit_count + 1, "
                                       "last_visit = max(last_visit, ?) WHERE id = ?"),
                 {newTitle, time, urlId})
            || (newTitle != oldTitle && !setSearchText(urlId, url, newTitle, false)))
            return false;
    } else {
        if (!run(query, QStringLiteral("INSERT INTO urls(url, title, visit_count, last_visit) VALUES (?, coalesce(?, ''), 1, ?)"),
                 {address, title, time}))
            return false;
        urlId = query.lastInsertId().toLongLong();
        if (!setSearchText(urlId, url, title, true))
            return false;
    }
    return run(query, QStringLiteral("INSERT INTO visits(url_id, time) VALUES (?, ?)"), {urlId, time});
}

bool HistoryDatabase::updateTitle(const QUrl &url, const QString &title)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT id, title FROM urls WHERE url = ?"), {url.toString(QUrl::FullyEncoded)}))
        return false;
    if (!query.next() || title.isEmpty() || query.value(1).toString() == title)
        return true;
    const qint64 urlId = query.value(0).toLongLong();
    return run(query, QStringLiteral("UPDATE urls SET title = ? WHERE id = ?"), {title, urlId})
        && setSearchText(urlId, url, title, false);
}

bool HistoryDatabase::setSearchText(qint64 urlId, const QUrl &url, const QString &title, bool isNew)
{
    QSqlQuery query(m_db);
    if (isNew)
        return run(query, QStringLiteral("INSERT INTO urls_search(rowid, text) VALUES (?, ?)"),
                   {urlId, searchText(url, title)});
    return run(query, QStringLiteral("UPDATE urls_search SET text = ? WHERE rowid = ?"),
               {searchText(url, title), urlId});
}

bool HistoryDatabase::removeVisit(qint64 visitId)
{
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("SELECT url_id FROM visits WHERE id = ?"), {visitId}))
        return false;
    if (!query.next())
        return true;
    const qint64 urlId = query.value(0).toLongLong();
    return run(query, QStringLiteral("DELETE FROM visits WHERE id = ?"), {visitId})
        && refreshAddresses(QStringLiteral("id = ?"), urlId);
}

bool HistoryDatabase::clearSince(qint64 since)
{
    QSqlQuery query(m_db);
    // Every address with a visit at or after since has its last visit there.
    return run(query, QStringLiteral("DELETE FROM visits WHERE time >= ?"), {since})
        && refreshAddresses(QStringLiteral("last_visit >= ?"), since);
}

bool HistoryDatabase::refreshAddresses(const QString &condition, const QVariant &value)
{
    const QString orphans = QStringLiteral("SELECT id FROM urls WHERE ") + condition
        + QStringLiteral(" AND id NOT IN (SELECT url_id FROM visits)");
    QSqlQuery query(m_db);
    return run(query, QStringLiteral("DELETE FROM urls_search WHERE rowid IN (") + orphans + u')', {value})
        && run(query, QStringLiteral("DELETE FROM urls WHERE id IN (") + orphans + u')', {value})
        && run(query,
               QStringLiteral("UPDATE urls SET visit_count = (SELECT count(*) FROM visits WHERE url_id = urls.id), "
                              "last_visit = (SELECT max(time) FROM visits WHERE url_id = urls.id) WHERE ")
                   + condition,
               {value});
}

bool HistoryDatabase::scrub()
{
    // The search index keeps what was deleted from it in older segments
    // until they are merged, and the write-ahead log keeps old pages until
    // it is truncated.
    QSqlQuery query(m_db);
    return run(query, QStringLiteral("INSERT INTO urls_search(urls_search) VALUES ('optimize')"))
        && run(query, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

QList<HistoryVisit> HistoryDatabase::visits(const QString &words, int offset, int count)
{
    QList<HistoryVisit> found;
    const std::optional<int> matching = collectMatches(words);
    if (m_trouble != Trouble::None)
        return found;
    QString filter;
    if (matching) {
        // A "+" keeps SQLite from looking the visits up by address.
        filter = *matching <= FewAddresses ? QStringLiteral("WHERE v.url_id IN temp.matches ")
                                          : QStringLiteral("WHERE +v.url_id IN temp.matches ");
    }
    QSqlQuery query(m_db);
    if (!run(query,
             QStringLiteral("SELECT v.id, v.time, u.url, u.title FROM visits v JOIN urls u ON u.id = v.url_id ")
                 + filter + QStringLiteral("ORDER BY v.time DESC, v.id DESC LIMIT ? OFFSET ?"),
             {count, offset}))
        return found;
    while (query.next()) {
        found.append({query.value(0).toLongLong(), QUrl::fromEncoded(query.value(2).toString().toUtf8()),
                      query.value(3).toString(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong())});
    }
    if (query.lastError().isValid())
        fail(troubleOf(query.lastError()), query.lastError().text());
    return found;
}

std::optional<int> HistoryDatabase::collectMatches(const QString &words)
{
    QStringList phrases;
    QStringList conditions;
    QVariantList values;
    for (const QString &word : searchWords(words)) {
        if (word.toUcs4().size() >= TrigramLength) {
            phrases.append(ftsPhrase(word));
        } else {
            conditions.append(QStringLiteral("instr(text, ?) > 0"));
            values.append(word);
        }
    }
    if (phrases.isEmpty() && conditions.isEmpty())
        return std::nullopt;
    if (!phrases.isEmpty()) {
        // Phrases side by side must all match.
        conditions.prepend(QStringLiteral("urls_search MATCH ?"));
        values.prepend(phrases.join(u' '));
    }
    QSqlQuery query(m_db);
    if (!run(query, QStringLiteral("DELETE FROM temp.matches"))
        || !run(query,
                QStringLiteral("INSERT INTO temp.matches SELECT rowid FROM urls_search WHERE ")
                    + conditions.join(QLatin1StringView(" AND ")),
                values))
        return 0;
    return query.numRowsAffected();
}

bool HistoryDatabase::exec(const QString &statement)
{
    QSqlQuery query(m_db);
    return run(query, statement);
}

bool HistoryDatabase::run(QSqlQuery &query, const QString &statement, const QVariantList &values)
{
    if (m_trouble != Trouble::None)
        return false;
    query.setForwardOnly(true);
    if (!query.prepare(statement))
        return fail(troubleOf(query.lastError()), query.lastError().text());
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values.at(i));
    if (!query.exec())
        return fail(troubleOf(query.lastError()), query.lastError().text());
    return true;
}

bool HistoryDatabase::fail(Trouble trouble, const QString &text)
{
    if (m_trouble == Trouble::None) {
        m_trouble = trouble;
        m_troubleText = text;
    }
    return false;
}

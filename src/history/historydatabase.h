#pragma once

#include "history/historyvisit.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

/// The history's SQLite file on one connection, used by one thread only:
/// the schema, and the statements that record, find and forget visits.
/// Times are milliseconds since the epoch, UTC.
class HistoryDatabase
{
public:
    /// What went wrong with the file, which decides what becomes of it.
    enum class Trouble {
        None,
        Locked,   ///< Another program holds it: left as it is.
        Damaged,  ///< Not a database, or a damaged one: kept aside.
        Newer,    ///< Written by a later version of the program: left as it is.
        Other,    ///< Cannot be opened or written (folder, permissions, disk).
    };

    /// Makes a connection named connectionName; nothing is opened yet.
    HistoryDatabase(const QString &filePath, const QString &connectionName);
    ~HistoryDatabase();
    HistoryDatabase(const HistoryDatabase &) = delete;
    HistoryDatabase &operator=(const HistoryDatabase &) = delete;

    /// Opens the file, making it and its schema when missing.
    bool open();
    /// Closes the connection; the file can then be moved.
    void close();

    bool begin();
    bool commit();
    bool inTransaction() const { return m_inTransaction; }

    bool recordVisit(const QUrl &url, const QString &title, qint64 time);
    bool updateTitle(const QUrl &url, const QString &title);
    bool removeVisit(qint64 visitId);
    /// Forgets every visit at or after since, and the addresses left without one.
    bool clearSince(qint64 since);
    /// Puts what forgetting freed out of reach of anyone reading the file
    /// afterwards; runs outside a transaction.
    bool scrub();

    /// Visits newest first whose title or address holds every word of words
    /// (case-insensitive, anywhere in them); every visit when words is empty.
    QList<HistoryVisit> visits(const QString &words, int offset, int count);

    Trouble trouble() const { return m_trouble; }
    QString troubleText() const { return m_troubleText; }

private:
    /// Prepares statement, binds values in order and runs it; a failure
    /// becomes the trouble, after which nothing more runs.
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values = {});
    bool exec(const QString &statement);
    bool fail(Trouble trouble, const QString &text);
    bool createOrCheckSchema();
    /// Puts the addresses whose text holds every word into temp.matches and
    /// returns how many there are; nothing when words has none.
    std::optional<int> collectMatches(const QString &words);
    bool setSearchText(qint64 urlId, const QUrl &url, const QString &title, bool isNew);
    /// Brings the count and last visit of the addresses that meet condition
    /// (one "?" for value) in line with their visits, and forgets those left
    /// without one.
    bool refreshAddresses(const QString &condition, const QVariant &value);

    const QString m_filePath;
    const QString m_connectionName;
    QSqlDatabase m_db;
    bool m_inTransaction = false;
    Trouble m_trouble = Trouble::None;
    QString m_troubleText;
};

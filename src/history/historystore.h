#pragma once

#include "history/historyvisit.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

class HistoryDatabase;

/// The pages visited, in an SQLite file that a thread of its own writes, so
/// that recording a visit costs the caller only a queued call. Calls are
/// carried out in the order they are made: a read sees every visit recorded
/// before it. A file that is damaged, locked or cannot be written turns the
/// history off for the rest of the run, once, and never stops the program.
class HistoryStore : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Opening, ///< The file is being opened; calls wait their turn.
        On,
        Off, ///< For the rest of the run; turnedOff() said why.
    };
    Q_ENUM(Status)

    /// Opens the file at filePath (made, with its folder, when missing) on
    /// the store's thread; status() tells when it is open.
    explicit HistoryStore(const QString &filePath, QObject *parent = nullptr);
    /// Writes everything recorded before it returns.
    ~HistoryStore() override;

    /// history.sqlite in the program's folder of the user's data folder.
    static QString defaultFilePath();

    Status status() const { return m_status; }

    /// Records a visit of url at time; an empty title keeps the one known.
    /// An empty address or an invalid time is not recorded.
    void recordVisit(const QUrl &url, const QString &title, const QDateTime &time);
    /// Gives url's visits the title its page now shows.
    void updateTitle(const QUrl &url, const QString &title);
    /// Forgets one visit; an address left without visits is forgotten too.
    void removeVisit(qint64 visitId);
    /// Forgets every visit at or after since: the last hour, the last day.
    /// An invalid time forgets nothing.
    void clearSince(const QDateTime &since);
    /// Forgets every visit.
    void clearAll();

    /// count visits, newest first, after skipping offset of them.
    QList<HistoryVisit> visits(int offset, int count);
    /// Like visits(), only those whose title or address holds every word of
    /// words, case-insensitive, anywhere. Of more than 32 words, the 32
    /// longest decide.
    QList<HistoryVisit> search(const QString &words, int offset, int count);

    /// Returns once everything recorded so far is written.
    void flush();

signals:
    /// The history is off for the rest of the run; message says why in
    /// words for the user, and where a damaged file was kept.
    void turnedOff(const QString &message);

private:
    /// Runs work on the store's thread after the calls made before it, in a
    /// transaction that ends once the calls queued so far have run.
    void write(std::function<bool(HistoryDatabase &)> work);
    void clearFrom(qint64 since);
    /// Runs work on the store's thread and waits for it.
    template<typename Result>
    Result read(std::function<Result(HistoryDatabase &)> work);
    // On the store's thread.
    void openDatabase();
    void commitWrites();
    void closeDatabase();
    bool checked(bool succeeded);
    void turnOff();

    const QString m_filePath;
    Status m_status = Status::Opening; ///< Only on the caller's thread.
    QThread m_thread;
    QObject *m_worker; ///< The context of every call on m_thread.
    std::unique_ptr<HistoryDatabase> m_database; ///< Only on m_thread; null when off.
    bool m_scrubAfterCommit = false; ///< Only on m_thread.
};

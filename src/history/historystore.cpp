/*
 * Runs every history database call on a thread of its own, through a worker object that lives
 * there. Writes are queued to the worker, and reads block the caller until the worker has run
 * them, so both run in the order they were made. Queued writes share one transaction, which a
 * commit queued behind the first of them ends; a clear also asks for a scrub once that commit is
 * done. A failed step drops the database, moves a damaged file aside, and queues the status change
 * and turnedOff() to the caller's thread. m_status is used only on that thread; m_database and
 * m_scrubAfterCommit only on the worker's.
 */
#include "history/historystore.h"

#include "damagedfile/damagedfile.h"
#include "history/historydatabase.h"
#include "history/historylog.h"
#include "settings/settingskeys.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <limits>

HistoryStore::HistoryStore(const QString &filePath, QObject *parent)
    : QObject(parent)
    , m_filePath(filePath)
    , m_worker(new QObject)
{
    m_thread.setObjectName(QStringLiteral("history"));
    m_worker->moveToThread(&m_thread);
    m_thread.start();
    // Queued, so every call made right after construction runs behind the opening on the same
    // thread.
    QMetaObject::invokeMethod(m_worker, [this] { openDatabase(); }, Qt::QueuedConnection);
}

HistoryStore::~HistoryStore()
{
    // Blocks until the open transaction is committed and the database is dropped on its own
    // thread; writes queued earlier run before this.
    QMetaObject::invokeMethod(m_worker, [this] { closeDatabase(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker;
}

QString HistoryStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + QLatin1StringView(SettingsKeys::ApplicationName) + QLatin1StringView("/history.sqlite");
}

void HistoryStore::recordVisit(const QUrl &url, const QString &title, const QDateTime &time)
{
    if (url.isEmpty() || !time.isValid())
        return;
    // The time becomes milliseconds here, on the caller's thread, the unit the database keeps.
    write([url, title, time = time.toMSecsSinceEpoch()](HistoryDatabase &database) {
        return database.recordVisit(url, title, time);
    });
}

void HistoryStore::updateTitle(const QUrl &url, const QString &title)
{
    write([url, title](HistoryDatabase &database) { return database.updateTitle(url, title); });
}

void HistoryStore::removeVisit(qint64 visitId)
{
    write([visitId](HistoryDatabase &database) { return database.removeVisit(visitId); });
}

void HistoryStore::clearSince(const QDateTime &since)
{
    if (since.isValid())
        clearFrom(since.toMSecsSinceEpoch());
}

void HistoryStore::clearAll()
{
    // The smallest qint64, so that every visit is at or after it.
    clearFrom(std::numeric_limits<qint64>::min());
}

void HistoryStore::clearFrom(qint64 since)
{
    write([this, since](HistoryDatabase &database) {
        // Set on the store's thread inside the write, so the scrub follows the commit of the
        // transaction that holds this clear.
        m_scrubAfterCommit = true;
        return database.clearSince(since);
    });
}

QList<HistoryVisit> HistoryStore::visits(int offset, int count)
{
    return search(QString(), offset, count);
}

QList<HistoryVisit> HistoryStore::search(const QString &words, int offset, int count)
{
    return read<QList<HistoryVisit>>(
        [&](HistoryDatabase &database) { return database.visits(words, offset, count); });
}

void HistoryStore::flush()
{
    // As a blocking read, this returns after every write queued before it has run and been
    // committed; the commit that write() queued then finds no transaction and does nothing.
    read<bool>([this](HistoryDatabase &) {
        commitWrites();
        return true;
    });
}

void HistoryStore::write(std::function<bool(HistoryDatabase &)> work)
{
    // A write queued before Off reached this thread is dropped on the worker by the null
    // m_database check instead.
    if (m_status == Status::Off)
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [this, work = std::move(work)] {
            if (!m_database)
                return;
            // One transaction for a burst of calls: it ends after the calls
            // already queued behind this one.
            if (!m_database->inTransaction()) {
                if (!checked(m_database->begin()))
                    return;
                QMetaObject::invokeMethod(m_worker, [this] { commitWrites(); }, Qt::QueuedConnection);
            }
            // A failed write turns the store off, after which the queued commit finds no database.
            checked(work(*m_database));
        },
        Qt::QueuedConnection);
}

template<typename Result>
Result HistoryStore::read(std::function<Result(HistoryDatabase &)> work)
{
    // Value-initialised, so an off store gives an empty list or false.
    Result result{};
    if (m_status == Status::Off)
        return result;
    bool off = false;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            if (m_database) {
                result = work(*m_database);
                // The work returns no success flag, so a trouble left on the database tells
                // whether it failed.
                checked(m_database->trouble() == HistoryDatabase::Trouble::None);
            }
            // Also true when an earlier write turned the store off and its queued change of status
            // has not reached the caller's thread yet.
            off = !m_database;
        },
        Qt::BlockingQueuedConnection);
    // The caller may ask at once why it got nothing; turnedOff() follows.
    if (off)
        m_status = Status::Off;
    return result;
}

void HistoryStore::openDatabase()
{
    m_database = std::make_unique<HistoryDatabase>(
        m_filePath, QStringLiteral("brawlscope-history-") + QString::number(quintptr(this), 16));
    if (!checked(m_database->open()))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Only from Opening, so that an Off already set by read() is not overwritten by this
            // later On.
            if (m_status == Status::Opening)
                m_status = Status::On;
        },
        Qt::QueuedConnection);
}

void HistoryStore::commitWrites()
{
    // Returns early when no transaction is open, so a commit queued behind a flush or a close does
    // nothing.
    if (!m_database || !m_database->inTransaction() || !checked(m_database->commit()))
        return;
    // The scrub comes after the commit because it runs outside a transaction.
    if (m_scrubAfterCommit) {
        m_scrubAfterCommit = false;
        checked(m_database->scrub());
    }
}

void HistoryStore::closeDatabase()
{
    commitWrites();
    m_database.reset();
}

bool HistoryStore::checked(bool succeeded)
{
    if (!succeeded)
        turnOff();
    return succeeded;
}

void HistoryStore::turnOff()
{
    // The trouble and its text are taken before the reset drops the database that holds them.
    const HistoryDatabase::Trouble trouble = m_database->trouble();
    qCWarning(lcHistory, "history is off for this run: %s: %s", qUtf8Printable(m_filePath),
              qUtf8Printable(m_database->troubleText()));
    // The database is dropped before the file is moved aside.
    m_database.reset();

    const QString file = QDir::toNativeSeparators(m_filePath);
    QString message;
    switch (trouble) {
    case HistoryDatabase::Trouble::Damaged:
        // An empty result means the file could not be moved.
        if (const QString kept = keepDamagedFile(m_filePath, KeepDamaged::Move); !kept.isEmpty()) {
            // The log holds pages of the damaged file: it goes with it, or
            // SQLite would replay it into the next new file.
            QFile::rename(m_filePath + QLatin1StringView("-wal"), kept + QLatin1StringView("-wal"));
            QFile::remove(m_filePath + QLatin1StringView("-shm"));
            message = tr("The history file %1 was damaged. It was kept as %2, and a new one will be "
                         "made when Brawlscope next starts. History is off until then.")
                          .arg(file, QDir::toNativeSeparators(kept));
        } else {
            message = tr("The history file %1 is damaged and could not be kept aside. History is off "
                         "until Brawlscope is started again.")
                          .arg(file);
        }
        break;
    case HistoryDatabase::Trouble::Locked:
        message = tr("The history file %1 is in use by another program. History is off until "
                     "Brawlscope is started again.")
                      .arg(file);
        break;
    case HistoryDatabase::Trouble::Newer:
        message = tr("The history file %1 comes from a newer version of Brawlscope and is left as "
                     "it is. History is off for this run.")
                      .arg(file);
        break;
    case HistoryDatabase::Trouble::None:
    case HistoryDatabase::Trouble::Other:
        message = tr("Brawlscope cannot open or write its history file %1. History is off until "
                     "Brawlscope is started again.")
                      .arg(file);
        break;
    }
    // Queued to the caller's thread, the only one that touches m_status.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            m_status = Status::Off;
            emit turnedOff(message);
        },
        Qt::QueuedConnection);
}

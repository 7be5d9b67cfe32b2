#include "settings/inisettingsstore.h"

#include "damagedfile/damagedfile.h"
#include "settings/settingskeys.h"
#include "settings/settingslog.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringTokenizer>
#include <QThread>

namespace {

bool isUnderstoodLine(QStringView line)
{
    if (line.startsWith(u'['))
        return line.contains(u']');
    return line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#') || line.contains(u'=');
}

// QSettings skips what it cannot parse and leaves it out when it next writes
// the file, so anything it could misread counts as damage worth a backup.
bool isDamaged(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return false;
    if (!file.open(QIODevice::ReadOnly))
        return true;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.contains('\0'))
        return true;
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(data);
    if (utf8.hasError())
        return true;
    for (QStringView line : qTokenize(text, u'\n')) {
        if (!isUnderstoodLine(line.trimmed()))
            return true;
    }
    return false;
}

// A copy killed between creating QSettings' lock file and writing its process
// id into it leaves an empty lock, which QLockFile takes for stale only after
// 30 s: every save of every copy would hang until then. A live owner writes
// its id at once, so a lock still empty after a second has none.
void removeAbandonedLock(const QString &lockPath)
{
    const auto isEmptyLock = [&lockPath] {
        const QFileInfo lock(lockPath);
        return lock.exists() && lock.size() == 0;
    };
    QDeadlineTimer abandoned(1000);
    while (isEmptyLock() && !abandoned.hasExpired())
        QThread::msleep(20);
    if (!isEmptyLock())
        return;
    // The guard QLockFile itself holds while removing a stale lock, so that no
    // other copy removes a fresh lock in between.
    QLockFile removal(lockPath + QLatin1StringView(".rmlock"));
    if (removal.tryLock(0) && isEmptyLock() && QFile::remove(lockPath))
        qCInfo(lcSettings, "removed the abandoned lock %s", qUtf8Printable(lockPath));
}

// QSettings saves through QSaveFile, which writes "<file>.XXXXXX" (six
// random letters) and renames it over the file; a writer killed meanwhile
// leaves it behind. One older than a minute has no live writer. A suffix
// in one case throughout, or capitalised, reads like a name the user gave
// a copy ("backup", "Before"): such a file is left alone.
void removeLeftoverSaves(const QString &filePath)
{
    const QFileInfo file(filePath);
    static const QRegularExpression userGivenName(QStringLiteral("^([a-z]+|[A-Z]+|[A-Z][a-z]+)$"));
    const QRegularExpression leftover(QLatin1Char('^') + QRegularExpression::escape(file.fileName())
                                      + QStringLiteral("\\.([A-Za-z]{6})$"));
    const QDateTime aMinuteAgo = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList candidates = file.dir().entryInfoList(
        {file.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &candidate : candidates) {
        const QRegularExpressionMatch match = leftover.match(candidate.fileName());
        if (match.hasMatch() && !userGivenName.match(match.captured(1)).hasMatch()
            && candidate.lastModified() < aMinuteAgo)
            QFile::remove(candidate.filePath());
    }
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString &filePath, QObject *parent)
    : SettingsStore(parent)
    , m_filePath(filePath)
    , m_settings(filePath, QSettings::IniFormat)
    , m_fileDamaged(isDamaged(filePath) || m_settings.status() == QSettings::FormatError)
    , m_checkedFile(stampOf(filePath))
{
    removeLeftoverSaves(filePath);
}

IniSettingsStore::FileStamp IniSettingsStore::stampOf(const QString &path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    return {file.size(), file.lastModified()};
}

QString IniSettingsStore::defaultFilePath()
{
    const QLatin1StringView name(SettingsKeys::ApplicationName);
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + u'/' + name + u'/' + name + QLatin1StringView(".ini");
}

QString IniSettingsStore::getSetting(const QString &section, const QString &key,
                                     const QString &defaultValue)
{
    const QString path = section + u'/' + key;
    if (const auto kept = m_unsavedValues.constFind(path); kept != m_unsavedValues.cend())
        return *kept;

    // Re-reads the file only when another copy has changed it since.
    m_settings.sync();
    const QVariant value = m_settings.value(path);
    if (!value.isValid())
        return defaultValue;
    // An unquoted "a, b" written by hand reads back as a list.
    if (value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList)
        return value.toStringList().join(QLatin1StringView(", "));
    return value.toString();
}

void IniSettingsStore::saveSetting(const QString &section, const QString &key,
                                   const QString &value)
{
    // The file changed since it was checked: someone may have damaged it
    // by hand while the program ran, and the write would drop what QSettings
    // cannot read. Another copy's write is whole and passes the check.
    if (!m_keepInMemoryOnly && !m_fileDamaged && stampOf(m_filePath) != m_checkedFile)
        m_fileDamaged = isDamaged(m_filePath);
    if (m_fileDamaged) {
        m_fileDamaged = false;
        // QSettings would rewrite the file without the parts it could not read.
        if (!setDamagedFileAside()) {
            m_keepInMemoryOnly = true;
            reportCannotSave(tr("Brawlscope cannot save its settings to %1: the file there is damaged "
                                "and could not be copied aside. Your changes will last until you "
                                "close the program.")
                                 .arg(QDir::toNativeSeparators(m_filePath)));
        }
    }

    const QString path = section + u'/' + key;
    if (m_keepInMemoryOnly) {
        m_unsavedValues.insert(path, value);
        return;
    }

    // sync() merges: it re-reads the file under a lock and adds only our change.
    m_settings.setValue(path, value);
    removeAbandonedLock(m_filePath + QLatin1StringView(".lock"));
    m_settings.sync();
    if (!lastSyncReachedDisk()) {
        // The user is told once; each write that misses the disk is logged.
        qCWarning(lcSettings, "%s was not saved to %s", qUtf8Printable(path), qUtf8Printable(m_filePath));
        reportCannotSave(tr("Brawlscope cannot save its settings to %1. Your changes will last "
                            "until you close the program.")
                             .arg(QDir::toNativeSeparators(m_filePath)));
        return;
    }
    m_checkedFile = stampOf(m_filePath);
}

bool IniSettingsStore::setDamagedFileAside()
{
    const QString backup = keepDamagedFile(m_filePath, KeepDamaged::Copy);
    if (backup.isEmpty())
        return false;

    emit problemOccurred(tr("The Brawlscope settings file %1 was damaged. A copy of it was kept "
                            "at %2, and your settings are now saved in a repaired file.")
                             .arg(QDir::toNativeSeparators(m_filePath),
                                  QDir::toNativeSeparators(backup)));
    return true;
}

bool IniSettingsStore::lastSyncReachedDisk() const
{
    // status() keeps the first problem QSettings met, so a complaint about a
    // hand-edited line would hide every later failed write: in that case ask
    // whether the file can be written at all.
    const QSettings::Status status = m_settings.status();
    return status == QSettings::NoError
        || (status == QSettings::FormatError && m_settings.isWritable());
}

void IniSettingsStore::reportCannotSave(const QString &message)
{
    if (m_cannotSaveReported)
        return;
    m_cannotSaveReported = true;
    emit problemOccurred(message);
}

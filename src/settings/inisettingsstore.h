#pragma once

#include "ports/settingsstore.h"

#include <QDateTime>
#include <QHash>
#include <QSettings>
#include <QString>

/// The settings store on an INI file that every running copy of the program
/// shares: sections are INI groups, and each value reaches the disk as soon as
/// it is saved.
class IniSettingsStore : public SettingsStore
{
    Q_OBJECT
public:
    /// Opens the store on filePath; the file and its folder appear on the
    /// first save. Removes what writers killed while saving left beside it.
    explicit IniSettingsStore(const QString &filePath, QObject *parent = nullptr);

    /// The per-user settings file, inside the user's configuration folder.
    static QString defaultFilePath();

    /// The value on disk now, which another running copy may have written.
    QString getSetting(const QString &section, const QString &key,
                       const QString &defaultValue) override;
    /// Writes the value through to disk, merged with what other copies wrote.
    void saveSetting(const QString &section, const QString &key,
                     const QString &value) override;

private:
    /// What tells one state of the file on disk from another.
    struct FileStamp
    {
        qint64 size = -1; ///< -1: no file.
        QDateTime modified;
        bool operator==(const FileStamp &) const = default;
    };
    static FileStamp stampOf(const QString &path);

    bool setDamagedFileAside();
    bool lastSyncReachedDisk() const;
    void reportCannotSave(const QString &reason);

    const QString m_filePath;
    QSettings m_settings;
    bool m_fileDamaged;
    /// The file as it was when last checked for damage or written here.
    FileStamp m_checkedFile;
    bool m_keepInMemoryOnly = false;
    bool m_cannotSaveReported = false;
    QHash<QString, QString> m_unsavedValues; ///< Only while m_keepInMemoryOnly.
};

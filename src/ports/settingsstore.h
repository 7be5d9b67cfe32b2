#pragma once

#include <QObject>
#include <QString>

/// The per-user store of text values, addressed by section and key.
///
/// Handlers read a value afresh on every use and write it the moment it
/// changes, one value per call; nothing keeps a copy in memory, so two running
/// copies of the program see each other's writes.
class SettingsStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~SettingsStore() override = default;

    /// The stored text of section/key, or defaultValue when the key is absent.
    /// A stored empty text is returned as the empty text.
    virtual QString getSetting(const QString &section, const QString &key,
                               const QString &defaultValue) = 0;
    /// Stores value under section/key, replacing any earlier value.
    virtual void saveSetting(const QString &section, const QString &key,
                             const QString &value) = 0;

signals:
    /// The store met a problem the user must hear about (it cannot be
    /// written, or a damaged file was set aside). Raised once per problem kind.
    void problemOccurred(const QString &message);
};

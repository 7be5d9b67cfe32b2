#pragma once

#include "ports/settingsstore.h"

#include <QHash>
#include <QStringList>

/// A settings store in memory that records every write, in order, as
/// "Section/key=value", so a test sees exactly which keys a handler wrote.
class RecordingStore final : public SettingsStore
{
public:
    QString getSetting(const QString &section, const QString &key, const QString &defaultValue) override
    {
        return values.value(section + QLatin1Char('/') + key, defaultValue);
    }
    void saveSetting(const QString &section, const QString &key, const QString &value) override
    {
        values.insert(section + QLatin1Char('/') + key, value);
        writes.append(section + QLatin1Char('/') + key + QLatin1Char('=') + value);
    }

    QHash<QString, QString> values; ///< "Section/key" -> value; seed it directly.
    QStringList writes;             ///< Every save, oldest first.
};

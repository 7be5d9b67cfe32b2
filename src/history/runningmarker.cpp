#include "history/runningmarker.h"

#include "history/wholefile.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

RunningMarker::RunningMarker(const QString &filePath)
    : m_filePath(filePath)
{
}

QString RunningMarker::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/'
        + QLatin1StringView(SettingsKeys::ApplicationName) + QLatin1StringView("/running");
}

bool RunningMarker::isSet() const
{
    return QFileInfo::exists(m_filePath);
}

bool RunningMarker::set() const
{
    // Synced: a marker lost in a power cut would hide the very crash it is
    // there to tell.
    return writeWholeFile(m_filePath, QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

bool RunningMarker::clear() const
{
    return QFile::remove(m_filePath) || !QFileInfo::exists(m_filePath);
}

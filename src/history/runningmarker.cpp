#include "history/runningmarker.h"

#include "history/historylog.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    // Through QSaveFile, which syncs: a marker lost in a power cut would
    // hide the very crash it is there to tell.
    QSaveFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly)
        && file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n') >= 0 && file.commit())
        return true;
    qCWarning(lcHistory, "the running marker %s was not set: %s", qUtf8Printable(m_filePath),
              qUtf8Printable(file.errorString()));
    return false;
}

bool RunningMarker::clear() const
{
    return QFile::remove(m_filePath) || !QFileInfo::exists(m_filePath);
}

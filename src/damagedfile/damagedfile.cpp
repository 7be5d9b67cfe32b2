/*
 * Keeps a damaged file beside itself under a timestamped name, copied or moved, adding a counter
 * until the name is free.
 */
#include "damagedfile/damagedfile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

QString keepDamagedFile(const QString &path, KeepDamaged how)
{
    const QString stem = path + QLatin1StringView(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString kept = stem;
    // When stem and stem-2 exist, stem-3 is tried next.
    for (int n = 2; QFileInfo::exists(kept); ++n)
        kept = stem + u'-' + QString::number(n);
    // Neither QFile::copy nor QFile::rename replaces an existing file.
    const bool done = how == KeepDamaged::Copy ? QFile::copy(path, kept) : QFile::rename(path, kept);
    return done ? kept : QString();
}

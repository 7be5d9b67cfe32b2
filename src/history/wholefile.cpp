/*
 * Writes a file whole through QSaveFile, making its folder first, and logs why a write failed.
 */
#include "history/wholefile.h"

#include "history/historylog.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // The result is ignored: a missing folder shows up as open() failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    qCWarning(lcHistory, "%s was not written: %s", qUtf8Printable(path), qUtf8Printable(file.errorString()));
    return false;
}

/*
 * Returns the first given standard location that is known and can be made, in order, or the home
 * folder when none can.
 */
#include "engine/userfolder.h"

#include "engine/enginelog.h"

#include <QDir>

QString userFolder(std::initializer_list<QStandardPaths::StandardLocation> locations)
{
    for (const auto location : locations) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (folder.isEmpty())
            continue;
        if (QDir().mkpath(folder))
            return folder;
        qCWarning(lcEngine, "cannot make the folder %s", qUtf8Printable(folder));
    }
    return QDir::homePath();
}

/*
 * Walks the given locations in order and returns the first one that exists or can be made, falling
 * back to the home folder.
 */
#include "enginepure/userfolder.h"

#include "enginepure/enginepurelog.h"

#include <QDir>

QString userFolder(std::initializer_list<QStandardPaths::StandardLocation> locations)
{
    for (const auto location : locations) {
        const QString folder = QStandardPaths::writableLocation(location);
        // An empty location means Qt knows no such folder, so it is skipped without a warning.
        if (folder.isEmpty())
            continue;
        if (QDir().mkpath(folder))
            return folder;
        qCWarning(lcEnginePure, "cannot make the folder %s", qUtf8Printable(folder));
    }
    return QDir::homePath();
}

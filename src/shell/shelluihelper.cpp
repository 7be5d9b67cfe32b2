/*
 * Builds the Favorites folder path below the user's generic writable data location.
 */
#include "shell/shelluihelper.h"

#include <QStandardPaths>

QString ShellUIHelper::favoritesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/Brawlscope/Favorites");
}

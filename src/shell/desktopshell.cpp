#include "shell/desktopshell.h"

#include "shell/itemidlist.h"
#include "shell/shelllog.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

FavouriteWrite failed(const QString &error)
{
    return {FavouriteWrite::Failed, error};
}

} // namespace

DesktopShell::DesktopShell(const QString &favouritesFolder)
    : m_favouritesFolder(favouritesFolder)
{
}

void DesktopShell::openUrl(const QUrl &url)
{
    // The desktop gives no reason, and the port's callers have no one to tell.
    if (!QDesktopServices::openUrl(url))
        qCWarning(lcShell, "the desktop could not open %s", qUtf8Printable(url.toDisplayString()));
}

QString DesktopShell::favouritesFolder() const
{
    if (!m_favouritesFolder.isEmpty())
        return m_favouritesFolder;
    // One Internet Shortcut file per favourite, in the program's data folder.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Brawlscope/Favorites");
}

QByteArray DesktopShell::favouritesFolderIdList()
{
    // The folder is the program's own: a missing one is made, and shows
    // as an empty folder rather than as none at all.
    const QString folder = favouritesFolder();
    if (!QDir().mkpath(folder))
        return {};
    return ItemIdList::fromPath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

FavouriteWrite DesktopShell::writeFavourite(const QString &fileName, const QByteArray &content,
                                            bool replaceExisting)
{
    // The caller makes the name safe; a name that is still a path is refused
    // here too, so nothing is ever written outside the folder.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(u'/') || fileName.contains(QChar(0)))
        return failed(tr("\"%1\" is not a file name.").arg(fileName));

    const QString folder = favouritesFolder();
    if (!QDir().mkpath(folder))
        return failed(tr("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));

    const QString path = QDir(folder).filePath(fileName);
    const QFileInfo existing(path);
    // A dangling link is an existing name as well.
    if (!replaceExisting && (existing.exists() || existing.isSymLink()))
        return {FavouriteWrite::AlreadyExists, {}};

    // Written beside the target and renamed over it only when complete: a
    // failure leaves the old file, or none, never a part of the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return failed(tr("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return {FavouriteWrite::Written, {}};
}

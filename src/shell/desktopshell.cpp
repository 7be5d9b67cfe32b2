#include "shell/desktopshell.h"

#include "shell/itemidlist.h"
#include "shell/shelluihelper.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
    QDesktopServices::openUrl(url);
}

QString DesktopShell::favouritesFolder() const
{
    return m_favouritesFolder.isEmpty() ? ShellUIHelper::favoritesFolder() : m_favouritesFolder;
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
        return failed(QStringLiteral("\"%1\" is not a file name.").arg(fileName));

    const QString folder = favouritesFolder();
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(folder)));

    const QString path = QDir(folder).filePath(fileName);
    const QFileInfo existing(path);
    // A dangling link is an existing name as well.
    if (!replaceExisting && (existing.exists() || existing.isSymLink()))
        return {FavouriteWrite::AlreadyExists, {}};

    // Written beside the target and renamed over it only when complete: a
    // failure leaves the old file, or none, never a part of the new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        return failed(QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), file.errorString()));
    return {FavouriteWrite::Written, {}};
}

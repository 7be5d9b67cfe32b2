#pragma once

#include "ports/shellservices.h"
#include "shell/desktopshell.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

/// Shell services that record what they are asked to do. The favourites
/// folder is the real adapter's, inside a temporary folder of the fake's
/// own, and made as the adapter makes it.
class FakeShell final : public ShellServices
{
public:
    void openUrl(const QUrl &url) override { opened.append(url.toString()); }
    QByteArray favouritesFolderIdList() override
    {
        calls.append(QStringLiteral("favouritesFolderIdList"));
        return reportedFolderIdList ? *reportedFolderIdList : m_disk.favouritesFolderIdList();
    }
    FavouriteWrite writeFavourite(const QString &fileName, const QByteArray &content, bool replaceExisting) override
    {
        calls.append(QStringLiteral("writeFavourite ") + fileName + (replaceExisting ? QStringLiteral(" replace") : QStringLiteral(" keep")));
        return m_disk.writeFavourite(fileName, content, replaceExisting);
    }

    /// The favourites folder (inside the temporary folder).
    QString favouritesFolder() const { return m_disk.favouritesFolder(); }

    QStringList opened; ///< Every address given to openUrl, in order.
    QStringList calls;  ///< Every favourites call, in order.
    /// What favouritesFolderIdList reports instead of the folder's list.
    std::optional<QByteArray> reportedFolderIdList;

private:
    QTemporaryDir m_dir;
    DesktopShell m_disk{m_dir.filePath(QStringLiteral("Favorites"))};
};

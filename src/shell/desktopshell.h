#pragma once

#include "ports/shellservices.h"

#include <QCoreApplication>
#include <QString>

/// The shell services of a freedesktop.org desktop.
class DesktopShell final : public ShellServices
{
    Q_DECLARE_TR_FUNCTIONS(DesktopShell)

public:
    /// Keeps favourites in favouritesFolder; "" means the user's own folder,
    /// looked up at each use.
    explicit DesktopShell(const QString &favouritesFolder = {});

    void openUrl(const QUrl &url) override;
    QByteArray favouritesFolderIdList() override;
    FavouriteWrite writeFavourite(const QString &fileName, const QByteArray &content,
                                  bool replaceExisting) override;

    /// The folder favourites are kept in.
    QString favouritesFolder() const;

private:
    QString m_favouritesFolder;
};

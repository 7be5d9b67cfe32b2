#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

/// How writing one favourite ended.
struct FavouriteWrite
{
    enum Outcome { Written, AlreadyExists, Failed };
    Outcome outcome = Failed;
    QString error; ///< What went wrong, in words for the user, when Failed.
};

/// The desktop's shell: the user's browser favourites folder and the
/// desktop's own handlers for addresses (a mailto: address opens a new
/// message in the user's mail program).
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    /// Asks the desktop to open url with the user's program for it; the
    /// result is not examined.
    virtual void openUrl(const QUrl &url) = 0;

    /// The user's browser favourites folder as an item-ID list, one item
    /// per component of its path; the folder is made when missing. Empty
    /// when it cannot be made.
    virtual QByteArray favouritesFolderIdList() = 0;
    /// Writes content atomically as fileName (one name, no path) in the
    /// favourites folder, creating the folder when missing. An existing
    /// file is kept, and AlreadyExists returned, unless replaceExisting.
    virtual FavouriteWrite writeFavourite(const QString &fileName, const QByteArray &content,
                                          bool replaceExisting) = 0;
};

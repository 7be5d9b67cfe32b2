#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QUrl;

/// The user's browser favourites folder: one Internet Shortcut file per
/// favourite ("Name.url" holding an "[InternetShortcut]" line and a "URL="
/// line), the format other browsers import, and the page that lists it.
namespace FavouritesFolder {

/// One favourite: the name it is filed under and the address it keeps.
struct Favourite
{
    QString title;
    QString address;

    friend bool operator==(const Favourite &, const Favourite &) = default;
};

/// The file name a favourite called title is written under: a safe single
/// name with the ".url" extension.
QString shortcutFileName(const QString &title);
/// The title a shortcut file name stands for: the name without ".url".
QString titleOfFileName(const QString &fileName);

/// The content of an Internet Shortcut file for address.
QByteArray shortcutText(const QUrl &address);
/// The address an Internet Shortcut file's content keeps; "" when it has none.
QString shortcutAddress(const QByteArray &text);

/// The favourites in folder, by title; a file that cannot be read is
/// listed with no address. A missing folder holds none.
QList<Favourite> read(const QString &folder);

/// The page listing favourites of folder, each a link to its address; an
/// address a link could run script with is shown as text only. Every
/// outside text is escaped and the page allows no scripts at all.
QString listingHtml(const QString &folder, const QList<Favourite> &favourites);

} // namespace FavouritesFolder

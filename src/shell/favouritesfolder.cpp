#include "shell/favouritesfolder.h"

#include "shell/safefilename.h"
#include "shell/shelllog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QUrl>

namespace FavouritesFolder {

namespace {

const QString Extension = QStringLiteral(".url");
const QByteArray Section = QByteArrayLiteral("[InternetShortcut]");
const QByteArray AddressKey = QByteArrayLiteral("URL=");

/// A shortcut holds two short lines; reading more of a stray large file
/// would only slow the listing.
constexpr qint64 MaxShortcutBytes = 64 * 1024;

/// The schemes a listed favourite may open as a link. Anything else
/// (javascript:, data: and the like) could run script from the page.
bool isLinkable(const QUrl &url)
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"),
                                        QStringLiteral("file"), QStringLiteral("brawlscope")};
    return url.isValid() && schemes.contains(url.scheme());
}

QString listItem(const Favourite &favourite)
{
    const QString title = favourite.title.toHtmlEscaped();
    const QString address = favourite.address.toHtmlEscaped();
    const QUrl url(favourite.address);
    if (!isLinkable(url))
        return QStringLiteral("<li><span class=\"title\">") % title % QStringLiteral("</span> <span class=\"address\">")
            % address % QStringLiteral("</span></li>\n");
    return QStringLiteral("<li><a href=\"") % url.toString(QUrl::FullyEncoded).toHtmlEscaped()
        % QStringLiteral("\" rel=\"noreferrer\">") % title % QStringLiteral("</a> <span class=\"address\">") % address
        % QStringLiteral("</span></li>\n");
}

} // namespace

QString shortcutFileName(const QString &title)
{
    return safeFileName(title, QCoreApplication::translate("FavouritesFolder", "Favorite")) + Extension;
}

QString titleOfFileName(const QString &fileName)
{
    return fileName.endsWith(Extension, Qt::CaseInsensitive) ? fileName.chopped(Extension.size()) : fileName;
}

QByteArray shortcutText(const QUrl &address)
{
    // Encoded, the address is ASCII with no line breaks: it cannot end its
    // line early or add keys of its own.
    return Section + "\r\n" + AddressKey + address.toEncoded() + "\r\n";
}

QString shortcutAddress(const QByteArray &text)
{
    // Files from other programs may start with a byte order mark, end lines
    // with CR LF and spell the section and key in any case.
    bool inSection = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.startsWith("\xEF\xBB\xBF"))
            line = line.sliced(3).trimmed();
        if (line.startsWith('[')) {
            inSection = line.compare(Section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inSection && line.size() >= AddressKey.size()
            && line.first(AddressKey.size()).compare(AddressKey, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(line.sliced(AddressKey.size())).trimmed();
    }
    return {};
}

QList<Favourite> read(const QString &folder)
{
    QList<Favourite> favourites;
    const QFileInfoList files = QDir(folder).entryInfoList({QLatin1Char('*') + Extension}, QDir::Files,
                                                           QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    for (const QFileInfo &file : files) {
        QFile shortcut(file.filePath());
        QByteArray text;
        // Listed all the same, by its title alone.
        if (shortcut.open(QIODevice::ReadOnly))
            text = shortcut.read(MaxShortcutBytes);
        else
            qCWarning(lcShell, "cannot read the favourite %s: %s", qUtf8Printable(file.filePath()),
                      qUtf8Printable(shortcut.errorString()));
        favourites.append({titleOfFileName(file.fileName()), shortcutAddress(text)});
    }
    return favourites;
}

QString listingHtml(const QString &folder, const QList<Favourite> &favourites)
{
    QString items;
    for (const Favourite &favourite : favourites)
        items += listItem(favourite);
    // Translated texts are escaped like any other text put into the page.
    // The literal breaks after \u201C, or lupdate takes the "A" that follows
    // for part of the escape.
    const QString heading = QCoreApplication::translate("FavouritesFolder", "Favorites").toHtmlEscaped();
    const QString body = favourites.isEmpty()
        ? QStringLiteral("<p class=\"empty\">")
            % QCoreApplication::translate("FavouritesFolder",
                                          "There are no favorites in this folder yet. Choose \u201C"
                                          "Add to IE Favorites\u201D in the File menu to add the address you are on.")
                  .toHtmlEscaped()
            % QStringLiteral("</p>\n")
        : QStringLiteral("<ul>\n") % items % QStringLiteral("</ul>\n");
    // No scripts, frames, plug-ins, forms or fetches: only the page's own
    // style and the links the user follows.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
               "style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'\">\n"
               "<meta name=\"referrer\" content=\"no-referrer\">\n"
               "<title>")
        % heading
        % QStringLiteral("</title>\n"
                         "<style>body{font-family:sans-serif;margin:2em}li{margin:.4em 0}"
                         ".address,.folder{color:#666;font-size:smaller}</style>\n"
                         "</head>\n<body>\n<h1>")
        % heading % QStringLiteral("</h1>\n<p class=\"folder\">")
        % QDir::toNativeSeparators(folder).toHtmlEscaped() % QStringLiteral("</p>\n") % body
        % QStringLiteral("</body>\n</html>\n");
}

} // namespace FavouritesFolder

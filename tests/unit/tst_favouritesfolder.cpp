/*
 * Tests FavouritesFolder, which turns a favourites folder into an HTML listing page, writes and
 * reads Internet Shortcut text, and reads a folder's shortcut files into title and address pairs.
 * The listing tests check that titles, addresses and the folder path are HTML-escaped, that link
 * targets are percent-encoded, that javascript: and data: addresses appear only as text, and that
 * the page carries a restrictive Content-Security-Policy and no script element. The shortcut tests
 * check that written text reads back to the same address and that files in the looser forms of
 * other programs are read too.
 */
#include "shell/favouritesfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using FavouritesFolder::Favourite;

// Lets Favourite be used as a QTest data column.
Q_DECLARE_METATYPE(Favourite)

namespace {

// Holds a quote, an ampersand and angle brackets, so every page also checks how the folder line is
// escaped.
const QString Folder = QStringLiteral("/home/\"fan\" & <co>/Favorites");

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

/// Internet Shortcut files and the page that lists the favourites folder.
class tst_FavouritesFolder : public QObject
{
    Q_OBJECT

private slots:
    void listingEscapesOutsideText_data();
    void listingEscapesOutsideText();
    void emptyFolderSaysSo();
    void shortcutTextRoundTrips_data();
    void shortcutTextRoundTrips();
    void shortcutsOfOtherProgramsAreRead_data();
    void shortcutsOfOtherProgramsAreRead();
    void folderIsReadByTitle();
};

void tst_FavouritesFolder::listingEscapesOutsideText_data()
{
    QTest::addColumn<Favourite>("favourite");
    QTest::addColumn<QString>("item");
    QTest::newRow("script in the title")
        << Favourite{QStringLiteral("<script>alert(\"x\")</script>"), QStringLiteral("http://a.example/")}
        << "<li><a href=\"http://a.example/\" rel=\"noreferrer\">&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</a>"
           " <span class=\"address\">http://a.example/</span></li>";
    QTest::newRow("quotes and ampersands in title and address")
        << Favourite{QStringLiteral("Tom & Jerry's \"fight\""), QStringLiteral("http://b.example/?a=1&b=\"2\"<x>")}
        << "<li><a href=\"http://b.example/?a=1&amp;b=%222%22%3Cx%3E\" rel=\"noreferrer\">Tom &amp; Jerry's "
           "&quot;fight&quot;</a> <span class=\"address\">http://b.example/?a=1&amp;b=&quot;2&quot;&lt;x&gt;</span></li>";
    QTest::newRow("quote ending the link early")
        << Favourite{QStringLiteral("x"), QStringLiteral("http://c.example/\" onmouseover=\"alert(1)")}
        << "<li><a href=\"http://c.example/%22%20onmouseover=%22alert(1)\" rel=\"noreferrer\">x</a>"
           " <span class=\"address\">http://c.example/&quot; onmouseover=&quot;alert(1)</span></li>";
    QTest::newRow("javascript: address is text only")
        << Favourite{QStringLiteral("Click me"), QStringLiteral("javascript:alert(document.cookie)")}
        << "<li><span class=\"title\">Click me</span> <span class=\"address\">javascript:alert(document.cookie)"
           "</span></li>";
    QTest::newRow("javascript: in capitals")
        << Favourite{QStringLiteral("Caps"), QStringLiteral("JavaScript:alert(1)")}
        << "<li><span class=\"title\">Caps</span> <span class=\"address\">JavaScript:alert(1)</span></li>";
    QTest::newRow("data: address is text only")
        << Favourite{QStringLiteral("Data"), QStringLiteral("data:text/html,<script>alert(1)</script>")}
        << "<li><span class=\"title\">Data</span> <span class=\"address\">data:text/html,&lt;script&gt;alert(1)"
           "&lt;/script&gt;</span></li>";
    // An empty address gives an empty address span and no link.
    QTest::newRow("no address") << Favourite{QStringLiteral("Unreadable"), QString()}
                                << "<li><span class=\"title\">Unreadable</span> <span class=\"address\"></span></li>";
}

void tst_FavouritesFolder::listingEscapesOutsideText()
{
    QFETCH(Favourite, favourite);
    QFETCH(QString, item);
    const QString page = FavouritesFolder::listingHtml(Folder, {favourite});
    QVERIFY2(page.contains(item), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("<p class=\"folder\">/home/&quot;fan&quot; &amp; &lt;co&gt;/Favorites</p>")));
    QVERIFY(page.contains(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                                         "style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'\">")));
    // Checked on every row, whatever the favourite, together with the two lines above.
    QVERIFY(!page.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
    QVERIFY(!page.contains(QStringLiteral("href=\"javascript"), Qt::CaseInsensitive));
    QVERIFY(!page.contains(QStringLiteral("href=\"data"), Qt::CaseInsensitive));
}

void tst_FavouritesFolder::emptyFolderSaysSo()
{
    const QString page = FavouritesFolder::listingHtml(Folder, {});
    // The empty page says so in words and has no list item.
    QVERIFY(page.contains(QStringLiteral("There are no favorites in this folder yet.")));
    QVERIFY(!page.contains(QStringLiteral("<li>")));
}

void tst_FavouritesFolder::shortcutTextRoundTrips_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::newRow("plain") << QUrl(QStringLiteral("http://www.sherdog.com/"));
    QTest::newRow("query and fragment")
        << QUrl(QStringLiteral("https://example.com/search?q=a%20b&x=%22y%22#results"));
    QTest::newRow("non-ASCII") << QUrl::fromUserInput(QStringLiteral("http://example.com/Fédor Émelianenko"));
    // toEncoded percent-encodes CR and LF, so the address cannot add an IconFile line to the
    // shortcut.
    QTest::newRow("line break would add a key") << QUrl(QStringLiteral("http://example.com/a\r\nIconFile=evil"));
}

void tst_FavouritesFolder::shortcutTextRoundTrips()
{
    QFETCH(QUrl, address);
    const QByteArray text = FavouritesFolder::shortcutText(address);
    // The written form: a section line, one URL line with the encoded address, CR LF endings.
    QCOMPARE(text, "[InternetShortcut]\r\nURL=" + address.toEncoded() + "\r\n");
    // Exactly the two line breaks of the two lines, whatever the address holds.
    QCOMPARE(text.count('\n'), 2);
    // Reading the text back must give the same address.
    QCOMPARE(QUrl::fromEncoded(FavouritesFolder::shortcutAddress(text).toUtf8()), address);
}

void tst_FavouritesFolder::shortcutsOfOtherProgramsAreRead_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("address");
    const QString a = QStringLiteral("http://a.example/");
    QTest::newRow("line feeds only") << QByteArray("[InternetShortcut]\nURL=http://a.example/\n") << a;
    // A byte order mark, CR LF endings and other keys around the URL line are all accepted.
    QTest::newRow("byte order mark, CR LF, other keys")
        << QByteArray("\xEF\xBB\xBF[InternetShortcut]\r\nIconIndex=0\r\nURL=http://a.example/\r\nIconFile=x\r\n") << a;
    // Section and key names match in any case, and the last line may lack a line break.
    QTest::newRow("any case") << QByteArray("[internetshortcut]\nurl=http://a.example/") << a;
    // Only the URL inside the InternetShortcut section is taken.
    QTest::newRow("URL of another section ignored")
        << QByteArray("[DEFAULT]\nURL=http://wrong.example/\n[InternetShortcut]\nURL=http://a.example/\n") << a;
    // No URL key, or no text at all, gives an empty string.
    QTest::newRow("no URL") << QByteArray("[InternetShortcut]\nIconIndex=0\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_FavouritesFolder::shortcutsOfOtherProgramsAreRead()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, address);
    QCOMPARE(FavouritesFolder::shortcutAddress(text), address);
}

void tst_FavouritesFolder::folderIsReadByTitle()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Only these two files count: the extension matches in any case, while the text file, the
    // hidden file and the directory ending in .url are skipped.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("B fight.url")), "[InternetShortcut]\nURL=http://b.example/\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a card.URL")), "[InternetShortcut]\r\nURL=http://a.example/\r\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("notes.txt")), "[InternetShortcut]\nURL=http://n.example/\n"));
    QVERIFY(writeFile(dir.filePath(QStringLiteral(".hidden.url")), "[InternetShortcut]\nURL=http://h.example/\n"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.url")));

    // The title is the file name without its extension, and sorting ignores case, so "a card"
    // comes before "B fight".
    const QList<Favourite> expected{{QStringLiteral("a card"), QStringLiteral("http://a.example/")},
                                    {QStringLiteral("B fight"), QStringLiteral("http://b.example/")}};
    QCOMPARE(FavouritesFolder::read(dir.path()), expected);
    // A folder that does not exist reads as empty.
    QVERIFY(FavouritesFolder::read(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

QTEST_GUILESS_MAIN(tst_FavouritesFolder)

#include "tst_favouritesfolder.moc"

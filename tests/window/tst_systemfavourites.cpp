/*
 * Exercises the two favourites menu items of the browser window on fake ports. The add item reads
 * the address box and asks a scripted dialog for a name, preset with the page title and the
 * address. It then has the fake shell write an Internet shortcut into a Favorites folder under a
 * temporary root, and the tests compare the whole tree and the file bytes. The open item asks the
 * shell for the folder's item-ID list and hands it to the view's navigate2, so its tests feed it
 * well-formed, oversized, truncated and empty lists.
 */
#include "shell/itemidlist.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

/// Every file and folder under root, as paths relative to it, sorted.
QStringList everythingUnder(const QString &root)
{
    QStringList paths;
    // Hidden and system entries are listed too, so a favourite whose name starts with a dot cannot
    // slip past a tree comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(QDir(root).relativeFilePath(it.next()));
    paths.sort();
    return paths;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // A missing file yields a marker that no shortcut equals, so the comparison fails instead of
    // matching empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QByteArray shortcut(const char *address)
{
    // These are the exact bytes, with CRLF line ends, that a written favourite must hold.
    return QByteArray("[InternetShortcut]\r\nURL=") + address + "\r\n";
}

/// An item-ID list with items of the given sizes and a terminator.
QByteArray listOfItems(std::initializer_list<quint16> sizes)
{
    QByteArray list;
    for (const quint16 size : sizes) {
        QByteArray item(size, 'x');
        // Each item starts with its own total size as a little-endian 16-bit count, the two size
        // bytes included; for example, size 20 gives 14 00 followed by 18 'x' bytes.
        qToLittleEndian(size, item.data());
        list += item;
    }
    // A zero size ends the list, so {20, 30} gives 20 + 30 + 2 = 52 bytes.
    return list + QByteArray(2, '\0');
}

/// The handlers' window with the address box holding typed and a page
/// called title on display (at another address).
struct AddFixture : HandlerFixture
{
    AddFixture(const QString &typed, const QString &title)
    {
        // The page on display has a different address from the typed one, so the tests can tell
        // which of the two gets filed.
        view->url = QStringLiteral("http://shown.example/");
        view->name = title;
        controls().Combo1->setEditText(typed);
    }
    QString folder() const { return shell.favouritesFolder(); }
    /// The temporary folder holding the favourites folder.
    QString root() const { return QFileInfo(folder()).path(); }
};

} // namespace

/// "IE Favorites" and "Add to IE Favorites" on fake ports; favourites are
/// written into a temporary folder.
class tst_SystemFavourites : public QObject
{
    Q_OBJECT

private slots:
    void addFilesTheTypedAddressUnderTheConfirmedName_data();
    void addFilesTheTypedAddressUnderTheConfirmedName();
    void cancelWritesNothing();
    void noAddressSaysNothing_data();
    void noAddressSaysNothing();
    void hostileTitlesStayInsideTheFolder_data();
    void hostileTitlesStayInsideTheFolder();
    void existingFavouriteIsReplacedOnlyWhenConfirmed_data();
    void existingFavouriteIsReplacedOnlyWhenConfirmed();
    void writeFailureTellsTheUserAndLeavesNoPartialFile_data();
    void writeFailureTellsTheUserAndLeavesNoPartialFile();
    void ieFavoritesOpensExactlyTheMeasuredList_data();
    void ieFavoritesOpensExactlyTheMeasuredList();
    void unmeasurableListOpensNothing_data();
    void unmeasurableListOpensNothing();
    void refusedFolderIsReported();
    void missingFolderIsMadeAndShownEmpty();
    void folderThatCannotBeMadeIsReported();
};

void tst_SystemFavourites::addFilesTheTypedAddressUnderTheConfirmedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    // Query characters pass through unchanged, and the dialog is preset with the page's title and
    // the typed address.
    QTest::newRow("typed address, not the page's")
        << "http://typed.example/card?a=1&b=2" << "UFC 300 Results" << "UFC 300 Results"
        << "addFavourite UFC 300 Results|http://typed.example/card?a=1&b=2" << "UFC 300 Results.url"
        << shortcut("http://typed.example/card?a=1&b=2");
    QTest::newRow("address without a scheme, name changed")
        << "  sherdog.com/news item  " << "Sherdog" << "Sherdog news"
        << "addFavourite Sherdog|http://sherdog.com/news item" << "Sherdog news.url"
        << shortcut("http://sherdog.com/news%20item");
    // With an empty title, the name preset is the address itself, and the answer X then names the
    // file.
    QTest::newRow("page without a title: the address is the preset")
        << "http://x.example/" << "" << "X"
        << "addFavourite http://x.example/|http://x.example/" << "X.url" << shortcut("http://x.example/");
}

void tst_SystemFavourites::addFilesTheTypedAddressUnderTheConfirmedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, answer);
    QFETCH(QString, asked);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    AddFixture fixture(typed, title);
    // An answer must be queued before the item runs; with an empty queue the scripted dialog
    // answers Cancel.
    fixture.dialogs.favouriteAnswers.enqueue(answer);
    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));

    QCOMPARE(fixture.dialogs.asked, QStringList{asked});
    // Exactly one write reaches the shell, under the confirmed name.
    QCOMPARE(fixture.shell.calls, QStringList{QStringLiteral("writeFavourite ") + fileName + " keep"});
    QCOMPARE(everythingUnder(fixture.root()), (QStringList{"Favorites", "Favorites/" + fileName}));
    QCOMPARE(contentOf(QDir(fixture.folder()).filePath(fileName)), content);
    // Adding a favourite never navigates.
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_SystemFavourites::cancelWritesNothing()
{
    AddFixture fixture(QStringLiteral("http://typed.example/"), QStringLiteral("Card"));
    fixture.choose(QStringLiteral("mnuaddtoiefavorites")); // no answer: Cancel
    QCOMPARE(fixture.dialogs.asked, QStringList{"addFavourite Card|http://typed.example/"});
    QVERIFY(fixture.shell.calls.isEmpty());
    // Cancel must not even create the Favorites folder, so the temporary root stays empty.
    QVERIFY(everythingUnder(fixture.root()).isEmpty());
}

void tst_SystemFavourites::noAddressSaysNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty box") << "";
    QTest::newRow("blanks") << "   ";
    // Text that is no address counts like an empty box, and the queued answer stays unused.
    QTest::newRow("no address") << "hello world";
}

void tst_SystemFavourites::noAddressSaysNothing()
{
    // Nothing to add is no failure: no dialog, and no message either.
    QFETCH(QString, typed);
    AddFixture fixture(typed, QStringLiteral("Card"));
    fixture.dialogs.favouriteAnswers.enqueue(QStringLiteral("Card"));
    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));
    QVERIFY(fixture.dialogs.asked.isEmpty());
    QVERIFY(fixture.shell.calls.isEmpty());
    QVERIFY(everythingUnder(fixture.root()).isEmpty());
}

void tst_SystemFavourites::hostileTitlesStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fileName");
    // Each row gives the answer and the file name it must become: separators become dashes,
    // leading dots go, control characters become blanks, a bare .. gets a fallback name, and long
    // names are cut to 200 characters.
    QTest::newRow("path separator") << "News/Results" << "News-Results.url";
    QTest::newRow("climbing out") << "../../escaped" << "-..-escaped.url";
    QTest::newRow("dot-dot alone") << ".." << "Favorite.url";
    QTest::newRow("leading dot") << ".hidden" << "hidden.url";
    QTest::newRow("control characters") << "tab\there\nnew line" << "tab here new line.url";
    QTest::newRow("300 characters") << QString(300, u'k') << QString(200, u'k') + ".url";
}

void tst_SystemFavourites::hostileTitlesStayInsideTheFolder()
{
    QFETCH(QString, name);
    QFETCH(QString, fileName);
    AddFixture fixture(QStringLiteral("http://typed.example/"), name);
    fixture.dialogs.favouriteAnswers.enqueue(name);
    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));
    // Only Favorites and the one file may appear under the root, so an escape or a stray folder
    // fails here.
    QCOMPARE(everythingUnder(fixture.root()), (QStringList{"Favorites", "Favorites/" + fileName}));
    QCOMPARE(contentOf(QDir(fixture.folder()).filePath(fileName)), shortcut("http://typed.example/"));
    QCOMPARE(fixture.dialogs.asked.size(), 1); // the add dialog, no error
}

void tst_SystemFavourites::existingFavouriteIsReplacedOnlyWhenConfirmed_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void tst_SystemFavourites::existingFavouriteIsReplacedOnlyWhenConfirmed()
{
    QFETCH(bool, replace);
    AddFixture fixture(QStringLiteral("http://new.example/"), QStringLiteral("Card"));
    const QByteArray old = shortcut("http://old.example/");
    // The old favourite is written first, so the add must find the name taken and ask before
    // writing.
    QVERIFY(QDir().mkpath(fixture.folder()));
    QFile existing(QDir(fixture.folder()).filePath(QStringLiteral("Card.url")));
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write(old) == old.size());
    existing.close();
    fixture.dialogs.favouriteAnswers.enqueue(QStringLiteral("Card"));
    fixture.dialogs.confirmAnswers.enqueue(replace);

    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));
    QCOMPARE(fixture.dialogs.asked,
             (QStringList{"addFavourite Card|http://new.example/",
                          "confirm Brawlscope|You already have a favorite called \"Card\". Replace it?"}));
    // Whatever the answer, one file remains; declining keeps its old bytes.
    QCOMPARE(contentOf(existing.fileName()), replace ? shortcut("http://new.example/") : old);
    QCOMPARE(everythingUnder(fixture.root()), (QStringList{"Favorites", "Favorites/Card.url"}));
}

void tst_SystemFavourites::writeFailureTellsTheUserAndLeavesNoPartialFile_data()
{
    QTest::addColumn<bool>("folderIsAFile");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("because");
    // Tests run as root, whom permissions do not stop: block the paths instead.
    QTest::newRow("the folder cannot be made") << true << QStringList{"Favorites"} << "The folder ";
    // A folder named Card.url stands where the file should go. It is left in place, and no reason
    // text is required after the first sentence.
    QTest::newRow("a folder holds the name") << false << QStringList{"Favorites", "Favorites/Card.url"} << "";
}

void tst_SystemFavourites::writeFailureTellsTheUserAndLeavesNoPartialFile()
{
    QFETCH(bool, folderIsAFile);
    QFETCH(QStringList, left);
    QFETCH(QString, because);
    AddFixture fixture(QStringLiteral("http://new.example/"), QStringLiteral("Card"));
    if (folderIsAFile) {
        QFile blocker(fixture.folder());
        // Opening for writing creates the empty file, which closes when blocker leaves scope.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(QDir(fixture.folder()).filePath(QStringLiteral("Card.url"))));
        // The name is taken, so the confirm dialog comes first; it is answered yes so that the
        // failing write is reached.
        fixture.dialogs.confirmAnswers.enqueue(true);
    }
    fixture.dialogs.favouriteAnswers.enqueue(QStringLiteral("Card"));

    fixture.choose(QStringLiteral("mnuaddtoiefavorites"));
    // The failure message is the last dialog shown; only its start is checked.
    const QString told = fixture.dialogs.asked.constLast();
    const QString expected = QStringLiteral("message Brawlscope|The favorite \"Card\" was not added. ") + because;
    QVERIFY2(told.startsWith(expected), qPrintable(told));
    QCOMPARE(everythingUnder(fixture.root()), left);
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_SystemFavourites::ieFavoritesOpensExactlyTheMeasuredList_data()
{
    QTest::addColumn<bool>("trailingBytes");
    QTest::newRow("the folder's list") << false;
    QTest::newRow("bytes after the terminator") << true;
}

void tst_SystemFavourites::ieFavoritesOpensExactlyTheMeasuredList()
{
    QFETCH(bool, trailingBytes);
    HandlerFixture fixture;
    const QByteArray list = ItemIdList::fromPath(fixture.shell.favouritesFolder());
    if (trailingBytes)
        fixture.shell.reportedFolderIdList = list + QByteArray("\x05\x00" "abc", 5);
    fixture.choose(QStringLiteral("mnuiefavorites"));
    QCOMPARE(fixture.shell.calls, QStringList{"favouritesFolderIdList"});
    QCOMPARE(fixture.view->calls, QStringList{"navigate2 " + QString::fromLatin1(list.toHex())});
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

void tst_SystemFavourites::unmeasurableListOpensNothing_data()
{
    QTest::addColumn<QByteArray>("list");
    // The items and terminator total 30000 + 2766 + 2 = 32768 bytes.
    QTest::newRow("larger than the shell allows") << listOfItems({30000, 2766});
    // Chopping 3 bytes from 52 removes the terminator and one byte of the second item, so its size
    // of 30 claims more than the 29 bytes left.
    QTest::newRow("cut short") << listOfItems({20, 30}).chopped(3);
    QTest::newRow("empty") << QByteArray();
}

void tst_SystemFavourites::unmeasurableListOpensNothing()
{
    QFETCH(QByteArray, list);
    HandlerFixture fixture;
    fixture.shell.reportedFolderIdList = list;
    fixture.choose(QStringLiteral("mnuiefavorites"));
    QVERIFY(fixture.view->calls.isEmpty());
    // Each unreadable list gives the same "cannot find" message and no navigation.
    QCOMPARE(fixture.dialogs.asked, QStringList{"message Brawlscope|Brawlscope cannot find your favorites folder."});
}

void tst_SystemFavourites::refusedFolderIsReported()
{
    HandlerFixture fixture;
    // The view refuses the target: the one navigate2 call is still made, and its failure becomes
    // the "cannot show" message.
    fixture.view->acceptsTargets = false;
    fixture.choose(QStringLiteral("mnuiefavorites"));
    QCOMPARE(fixture.view->calls.size(), 1);
    QCOMPARE(fixture.dialogs.asked, QStringList{"message Brawlscope|Brawlscope cannot show your favorites folder."});
}

void tst_SystemFavourites::missingFolderIsMadeAndShownEmpty()
{
    // Regression: a missing folder, which is the program's own, was
    // answered with "cannot find your favorites folder".
    HandlerFixture fixture;
    const QString folder = fixture.shell.favouritesFolder();
    // The fixture starts without the folder, so the menu item itself has to make it.
    QVERIFY(!QFileInfo::exists(folder));
    fixture.choose(QStringLiteral("mnuiefavorites"));
    QVERIFY(QFileInfo(folder).isDir());
    // Only the empty folder is made, with nothing inside it.
    QCOMPARE(everythingUnder(QFileInfo(folder).path()), QStringList{"Favorites"});
    QCOMPARE(fixture.view->calls,
             QStringList{"navigate2 " + QString::fromLatin1(ItemIdList::fromPath(folder).toHex())});
    QVERIFY(fixture.dialogs.asked.isEmpty());
}

void tst_SystemFavourites::folderThatCannotBeMadeIsReported()
{
    HandlerFixture fixture;
    // Tests run as root, whom permissions do not stop: a file holds the name.
    QFile blocker(fixture.shell.favouritesFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder that cannot be made is reported like a list that cannot be read.
    fixture.choose(QStringLiteral("mnuiefavorites"));
    QVERIFY(fixture.view->calls.isEmpty());
    QCOMPARE(fixture.dialogs.asked, QStringList{"message Brawlscope|Brawlscope cannot find your favorites folder."});
}

QTEST_MAIN(tst_SystemFavourites)

#include "tst_systemfavourites.moc"

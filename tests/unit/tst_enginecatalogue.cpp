/*
 * Checks the search-engine catalogue and the two calls built on it, FindEngine and BuildSearchUrl.
 * One test flattens every entry into a pipe-joined row of its columns plus the URL built for one
 * fixed keyword, and compares those rows with the expected table while also requiring every key to
 * be unique. The other tests check that key lookup is exact, that the empty key builds the same
 * URLs as the "search" entry without being that entry, that a keyword is percent-encoded into
 * exactly one query item, and that the menu columns agree with the group number.
 */
#include "search/enginecatalogue.h"

#include "comparerows.h"
#include "expectedengines.h"

#include <QSet>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Written into a row for a null C-string column, so a missing caption is told apart from an empty
// one.
const QString None = QStringLiteral("(none)");

QString orNone(const char *text)
{
    // fromLatin1 maps each byte of the catalogue's C string to one character.
    return text ? QString::fromLatin1(text) : None;
}

} // namespace

class tst_EngineCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void catalogueIsTheExpectedTable();
    void lookup_data();
    void lookup();
    void emptyKeySearchesLikeSearchCom();
    void keywordIsEncoded_data();
    void keywordIsEncoded();
    void menuColumnsAgree();
};

void tst_EngineCatalogue::catalogueIsTheExpectedTable()
{
    QStringList rows;
    QSet<QString> keys;
    for (const EngineEntry &entry : engineCatalogue()) {
        // One row per entry, joined with '|' in the same column order as the expected table; the
        // built URL puts the URL rule in the comparison too.
        rows.append(QStringList{entry.key, orNone(entry.menuItem), QString::number(entry.group),
                                orNone(entry.selectionCaption), orNone(entry.startCaption), orNone(entry.startCheck),
                                BuildSearchUrl(entry, QStringLiteral("ufc"))}
                        .join(QLatin1Char('|')));
        keys.insert(entry.key);
    }
    // The set drops repeated keys while the list keeps every entry, so equal sizes mean no two
    // entries share a key.
    QCOMPARE(keys.size(), rows.size());
    compareRows(rows, rowsOf(ExpectedEngineRows));
}

void tst_EngineCatalogue::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    // A null and an empty QString are both looked up and both must find an entry.
    QTest::newRow("empty key") << QString() << true;
    QTest::newRow("empty, not null") << QStringLiteral("") << true;
    QTest::newRow("exact") << QStringLiteral("google") << true;
    // Lookup is case-sensitive and does not trim, as the next rows show too.
    QTest::newRow("other case") << QStringLiteral("Google") << false;
    QTest::newRow("leading blank") << QStringLiteral(" google") << false;
    QTest::newRow("trailing blank") << QStringLiteral("google ") << false;
    // An entry with a null menu item can still be found by its key.
    QTest::newRow("no menu item") << QStringLiteral("dogpile") << true;
    QTest::newRow("inner blank") << QStringLiteral("ask jeeves") << true;
    QTest::newRow("inner blank, other case") << QStringLiteral("Ask Jeeves") << false;
    QTest::newRow("unknown") << QStringLiteral("unknown") << false;
}

void tst_EngineCatalogue::lookup()
{
    QFETCH(QString, key);
    QFETCH(bool, found);

    const EngineEntry *entry = FindEngine(key);

    QCOMPARE(entry != nullptr, found);
    // QString treats null and empty as equal, so both empty-key rows pass against the same entry.
    if (entry)
        QCOMPARE(entry->key, key);
}

void tst_EngineCatalogue::emptyKeySearchesLikeSearchCom()
{
    const EngineEntry *empty = FindEngine(QString());
    const EngineEntry *search = FindEngine(QStringLiteral("search"));
    QVERIFY(empty && search);
    // Two distinct entries are required, yet they must build identical URLs.
    QVERIFY(empty != search);

    const QString keyword = QStringLiteral("Fedor & Mirko");
    // The keyword holds a blank and an ampersand, so both entries must also encode it the same
    // way.
    QCOMPARE(BuildSearchUrl(*empty, keyword), BuildSearchUrl(*search, keyword));
}

void tst_EngineCatalogue::keywordIsEncoded_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("param"); // query item carrying the keyword
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("url");
    const QString google = QStringLiteral("google");
    const QString q = QStringLiteral("q");
    const QString googleUrl = QStringLiteral("http://www.google.com/search?q=");
    // A blank becomes %20, not '+', so it cannot be misread as a literal plus.
    QTest::newRow("blank") << google << q << QStringLiteral("Fedor Emelianenko")
                           << googleUrl + QStringLiteral("Fedor%20Emelianenko");
    // '&' and '=' are encoded, so the keyword cannot start another query item.
    QTest::newRow("ampersand") << google << q << QStringLiteral("ufc&hl=de")
                               << googleUrl + QStringLiteral("ufc%26hl%3Dde");
    QTest::newRow("hash") << google << q << QStringLiteral("#1 contender")
                          << googleUrl + QStringLiteral("%231%20contender");
    QTest::newRow("plus") << google << q << QStringLiteral("a+b") << googleUrl + QStringLiteral("a%2Bb");
    // An existing percent sequence is encoded again as %2525, so decoding gives back "100%25" and
    // not "100%".
    QTest::newRow("percent sequence") << google << q << QStringLiteral("100%25")
                             << googleUrl + QStringLiteral("100%2525");
    QTest::newRow("question mark") << google << q << QStringLiteral("who?")
                                   << googleUrl + QStringLiteral("who%3F");
    QTest::newRow("equals") << google << q << QStringLiteral("x=y") << googleUrl + QStringLiteral("x%3Dy");
    QTest::newRow("double quote") << google << q << QStringLiteral("\"The Last Emperor\"")
                                  << googleUrl + QStringLiteral("%22The%20Last%20Emperor%22");
    // Characters beyond ASCII are encoded as their UTF-8 bytes.
    QTest::newRow("ideographic space") << google << q << QStringLiteral("a\u3000b")
                                       << googleUrl + QStringLiteral("a%E3%80%80b");
    QTest::newRow("non-ASCII") << google << q << QStringLiteral("Fedor Емельяненко")
                               << googleUrl
            + QStringLiteral("Fedor%20%D0%95%D0%BC%D0%B5%D0%BB%D1%8C%D1%8F%D0%BD%D0%B5%D0%BD%D0%BA%D0%BE");
    // An empty keyword leaves the URL ending right after "q=".
    QTest::newRow("empty") << google << q << QString() << googleUrl;
    // An entry whose URL goes on after the keyword: the empty value sits between fixed items.
    QTest::newRow("empty, with suffix")
        << QStringLiteral("excite") << QStringLiteral("search") << QString()
        << QStringLiteral("http://search.excite.com/search.gw?c=web&search=&onload=");
    // The keyword's '&' and '#' are encoded, so it can neither override the fixed n_cat item nor
    // add a fragment.
    QTest::newRow("injection, with suffix")
        << QStringLiteral("ask jeeves") << QStringLiteral("n_txt") << QStringLiteral("ufc&n_cat=9#top")
        << QStringLiteral("http://www.sherdog.com/news/search.asp?n_txt=ufc%26n_cat%3D9%23top&n_cat=0");
}

void tst_EngineCatalogue::keywordIsEncoded()
{
    QFETCH(QString, key);
    QFETCH(QString, param);
    QFETCH(QString, keyword);
    QFETCH(QString, url);
    const EngineEntry *entry = FindEngine(key);
    QVERIFY(entry);

    const QString built = BuildSearchUrl(*entry, keyword);

    QCOMPARE(built, url);
    // StrictMode rejects characters that should have been encoded, so a valid parse confirms the
    // encoding.
    const QUrl parsed(built, QUrl::StrictMode);
    QVERIFY2(parsed.isValid(), qPrintable(parsed.errorString()));
    QVERIFY(!parsed.hasFragment());
    const QUrlQuery query(parsed);
    const QUrlQuery plainQuery(QUrl(BuildSearchUrl(*entry, QStringLiteral("ufc"))));
    // Same number of items as with a plain keyword, so the keyword added no item of its own.
    QCOMPARE(query.queryItems().size(), plainQuery.queryItems().size());
    // Fully decoding the one parameter must give the keyword back unchanged.
    QCOMPARE(query.queryItemValue(param, QUrl::FullyDecoded), keyword);
}

void tst_EngineCatalogue::menuColumnsAgree()
{
    QSet<QString> menuItems;
    for (const EngineEntry &entry : engineCatalogue()) {
        const QByteArray key = entry.key.toUtf8();
        // An entry has a menu item exactly when its group is nonzero.
        QVERIFY2((entry.menuItem == nullptr) == (entry.group == 0), key.constData());
        QVERIFY2(entry.group == 0 || entry.group == 1 || entry.group == 2, key.constData());
        if (entry.group == 2)
            QVERIFY2(!entry.selectionCaption, key.constData());
        if (entry.menuItem) {
            // No two entries may share a menu item.
            QVERIFY2(!menuItems.contains(orNone(entry.menuItem)), key.constData());
            menuItems << orNone(entry.menuItem);
            // A stored key of a menu engine shows that same item checked.
            QCOMPARE(orNone(entry.startCheck), orNone(entry.menuItem));
        }
    }
}

QTEST_GUILESS_MAIN(tst_EngineCatalogue)
#include "tst_enginecatalogue.moc"

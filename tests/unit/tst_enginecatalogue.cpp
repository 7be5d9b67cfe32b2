#include "search/enginecatalogue.h"

#include <QSet>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QString None = QStringLiteral("(none)");

QString orNone(const char *text)
{
    return text ? QString::fromLatin1(text) : None;
}

} // namespace

class tst_EngineCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void keysInMenuOrder();
    void searchUrl_data();
    void searchUrl();
    void lookup_data();
    void lookup();
    void emptyKeySearchesLikeSearchCom();
    void keywordIsEncoded_data();
    void keywordIsEncoded();
    void menuAndCaptions_data();
    void menuAndCaptions();
    void menuColumnsAgree();
};

void tst_EngineCatalogue::keysInMenuOrder()
{
    QStringList keys;
    for (const EngineEntry &entry : engineCatalogue())
        keys << entry.key;

    const QStringList expected = {
        QString(), QStringLiteral("abc"), QStringLiteral("yahoo"), QStringLiteral("excite"),
        QStringLiteral("google"), QStringLiteral("epilot"), QStringLiteral("search"),
        QStringLiteral("overture"), QStringLiteral("hotbot"), QStringLiteral("lycos"),
        QStringLiteral("altavista"), QStringLiteral("dogpile"), QStringLiteral("ask jeeves"),
        QStringLiteral("cbsnews"), QStringLiteral("foxnews"), QStringLiteral("cnnnews"),
        QStringLiteral("nbcnews"), QStringLiteral("webcrawler"), QStringLiteral("downloadcom"),
        QStringLiteral("newscomsearch"), QStringLiteral("yahoonews")};
    QCOMPARE(keys, expected);
    QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()).size(), keys.size());
}

void tst_EngineCatalogue::searchUrl_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("url");
    const auto row = [](const char *key, const char *url) {
        QTest::newRow(*key ? key : "(empty key)") << QString::fromLatin1(key) << QString::fromLatin1(url);
    };
    row("", "http://www.search.com/search?channel=1&tag=st.se.fd..sch&q=ufc");
    row("abc", "http://www.alltheweb.com/search?cat=web&lang=any&query=ufc");
    row("yahoo", "http://search.yahoo.com/bin/search?p=ufc");
    row("excite", "http://search.excite.com/search.gw?c=web&search=ufc&onload=");
    row("google", "http://www.google.com/search?q=ufc");
    row("epilot", "http://www.epilot.com/searchresults.asp?affid=Ostrakon&keyword=ufc");
    row("search", "http://www.search.com/search?channel=1&tag=st.se.fd..sch&q=ufc");
    row("overture",
        "http://www.overture.com/d/search/;$sessionid$MTRNVLXOBGHEZCAWKDFYRIS?type=home&tm=1&Keywords=ufc");
    row("hotbot", "http://www.hotbot.com/?query=ufc");
    row("lycos", "http://search.lycos.com/main/default.asp?lpv=1&loc=searchhp&query=ufc");
    row("altavista", "http://www.altavista.com/sites/search/web?q=ufc&pg=q&kl=XX");
    row("dogpile", "http://www.dogpile.com/texis/search?q=ufc&geo=no&fs=web");
    row("ask jeeves", "http://www.sherdog.com/news/search.asp?n_txt=ufc&n_cat=0");
    row("cbsnews",
        "http://search.atomz.com/search/?sp-q=ufc&sp-k=CBS+News&sp-s=1&sp-p=all&sp-a=sp091c5300");
    row("foxnews",
        "http://search.foxnews.com/cgi-bin/ss_query?sitenbr=44154048&help=0&sitemap=1&keys=ufc");
    row("cnnnews",
        "http://cnn.looksmart.com/r_search?l&izch&qc=&col=cnni&qm=0&st=1&nh=10&rf=1&venue=all"
        "&keyword=&qp=&search=0&key=ufc");
    row("nbcnews",
        "http://search.msn.com/vresults.asp?q=ufc&tballssMSNBC=Go&FORM=MSNBC&RS=CHECKED"
        "&dom=www.msnbc.msn.com&un=doc&cfg=MSNBC&v=1&co=50&ba=0");
    row("webcrawler",
        "http://www.webcrawler.com/d/search/p/webcrawler/index.jhtml;$sessionid$7QX2ZNRM8VBT5HJELKWDS6C"
        "?c=web&s=ufc");
    row("downloadcom", "http://www.download.com/3120-20-0.html?qt=ufc&tg=dl-2001");
    row("newscomsearch", "http://news.search.com/search?tag=st.ne.sr.srch.cnetnews&cat=282&q=ufc");
    row("yahoonews", "http://news.search.yahoo.com/search/news?p=ufc&c=");
}

void tst_EngineCatalogue::searchUrl()
{
    QFETCH(QString, key);
    QFETCH(QString, url);
    const EngineEntry *entry = FindEngine(key);
    QVERIFY(entry);

    QCOMPARE(BuildSearchUrl(*entry, QStringLiteral("ufc")), url);
}

void tst_EngineCatalogue::lookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("found");
    QTest::newRow("empty key") << QString() << true;
    QTest::newRow("empty, not null") << QStringLiteral("") << true;
    QTest::newRow("exact") << QStringLiteral("google") << true;
    QTest::newRow("other case") << QStringLiteral("Google") << false;
    QTest::newRow("leading blank") << QStringLiteral(" google") << false;
    QTest::newRow("trailing blank") << QStringLiteral("google ") << false;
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
    if (entry)
        QCOMPARE(entry->key, key);
}

void tst_EngineCatalogue::emptyKeySearchesLikeSearchCom()
{
    const EngineEntry *empty = FindEngine(QString());
    const EngineEntry *search = FindEngine(QStringLiteral("search"));
    QVERIFY(empty && search);
    QVERIFY(empty != search);

    const QString keyword = QStringLiteral("Fedor & Mirko");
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
    QTest::newRow("blank") << google << q << QStringLiteral("Fedor Emelianenko")
                           << googleUrl + QStringLiteral("Fedor%20Emelianenko");
    QTest::newRow("ampersand") << google << q << QStringLiteral("ufc&hl=de")
                               << googleUrl + QStringLiteral("ufc%26hl%3Dde");
    QTest::newRow("hash") << google << q << QStringLiteral("#1 contender")
                          << googleUrl + QStringLiteral("%231%20contender");
    QTest::newRow("plus") << google << q << QStringLiteral("a+b") << googleUrl + QStringLiteral("a%2Bb");
    QTest::newRow("percent sequence") << google << q << QStringLiteral("100%25")
                             << googleUrl + QStringLiteral("100%2525");
    QTest::newRow("question mark") << google << q << QStringLiteral("who?")
                                   << googleUrl + QStringLiteral("who%3F");
    QTest::newRow("equals") << google << q << QStringLiteral("x=y") << googleUrl + QStringLiteral("x%3Dy");
    QTest::newRow("double quote") << google << q << QStringLiteral("\"The Last Emperor\"")
                                  << googleUrl + QStringLiteral("%22The%20Last%20Emperor%22");
    QTest::newRow("ideographic space") << google << q << QStringLiteral("a\u3000b")
                                       << googleUrl + QStringLiteral("a%E3%80%80b");
    QTest::newRow("non-ASCII") << google << q << QStringLiteral("Fedor Емельяненко")
                               << googleUrl
            + QStringLiteral("Fedor%20%D0%95%D0%BC%D0%B5%D0%BB%D1%8C%D1%8F%D0%BD%D0%B5%D0%BD%D0%BA%D0%BE");
    QTest::newRow("empty") << google << q << QString() << googleUrl;
    QTest::newRow("empty, with suffix")
        << QStringLiteral("excite") << QStringLiteral("search") << QString()
        << QStringLiteral("http://search.excite.com/search.gw?c=web&search=&onload=");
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
    const QUrl parsed(built, QUrl::StrictMode);
    QVERIFY2(parsed.isValid(), qPrintable(parsed.errorString()));
    QVERIFY(!parsed.hasFragment());
    const QUrlQuery query(parsed);
    const QUrlQuery plainQuery(QUrl(BuildSearchUrl(*entry, QStringLiteral("ufc"))));
    QCOMPARE(query.queryItems().size(), plainQuery.queryItems().size());
    QCOMPARE(query.queryItemValue(param, QUrl::FullyDecoded), keyword);
}

void tst_EngineCatalogue::menuAndCaptions_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("selectionCaption");
    QTest::addColumn<QString>("startCaption");
    QTest::addColumn<QString>("startCheck");
    QTest::newRow("empty key checks Search.com") << QString() << None << 0 << None
                                                 << QStringLiteral("Search the Internet:")
                                                 << QStringLiteral("mnusearchcom");
    QTest::newRow("abc keeps start caption") << QStringLiteral("abc") << QStringLiteral("mnuabc") << 1
                                             << QStringLiteral("Search All the Web:") << None
                                             << QStringLiteral("mnuabc");
    QTest::newRow("epilot spells captions apart")
        << QStringLiteral("epilot") << QStringLiteral("mnuseekways") << 1
        << QStringLiteral("Search Epilot:") << QStringLiteral("Search ePilot:")
        << QStringLiteral("mnuseekways");
    QTest::newRow("overture has start caption only")
        << QStringLiteral("overture") << QStringLiteral("mnugotosearch") << 2 << None
        << QStringLiteral("Search Overture:") << QStringLiteral("mnugotosearch");
    QTest::newRow("hotbot uses the dogpile item")
        << QStringLiteral("hotbot") << QStringLiteral("mnudogpile") << 1
        << QStringLiteral("Search Hotbot:") << QStringLiteral("Search Hotbot:")
        << QStringLiteral("mnudogpile");
    QTest::newRow("dogpile has no item and checks nothing")
        << QStringLiteral("dogpile") << None << 0 << None << None << None;
    QTest::newRow("ask jeeves searches Sherdog")
        << QStringLiteral("ask jeeves") << QStringLiteral("mnuaskjeeves") << 1
        << QStringLiteral("Search Sherdog:") << QStringLiteral("Search Sherdog:")
        << QStringLiteral("mnuaskjeeves");
    QTest::newRow("cbsnews in group 2") << QStringLiteral("cbsnews") << QStringLiteral("mnucbsnewssearch")
                                        << 2 << None << None << QStringLiteral("mnucbsnewssearch");
    QTest::newRow("webcrawler keeps start caption")
        << QStringLiteral("webcrawler") << QStringLiteral("mnuwebcrawler") << 1
        << QStringLiteral("Webcrawler:") << None << QStringLiteral("mnuwebcrawler");
}

void tst_EngineCatalogue::menuAndCaptions()
{
    QFETCH(QString, key);
    QFETCH(QString, menuItem);
    QFETCH(int, group);
    QFETCH(QString, selectionCaption);
    QFETCH(QString, startCaption);
    QFETCH(QString, startCheck);
    const EngineEntry *entry = FindEngine(key);
    QVERIFY(entry);

    QCOMPARE(orNone(entry->menuItem), menuItem);
    QCOMPARE(entry->group, group);
    QCOMPARE(orNone(entry->selectionCaption), selectionCaption);
    QCOMPARE(orNone(entry->startCaption), startCaption);
    QCOMPARE(orNone(entry->startCheck), startCheck);
}

void tst_EngineCatalogue::menuColumnsAgree()
{
    QSet<QString> menuItems;
    for (const EngineEntry &entry : engineCatalogue()) {
        const QByteArray key = entry.key.toUtf8();
        QVERIFY2((entry.menuItem == nullptr) == (entry.group == 0), key.constData());
        QVERIFY2(entry.group == 0 || entry.group == 1 || entry.group == 2, key.constData());
        if (entry.group == 2)
            QVERIFY2(!entry.selectionCaption, key.constData());
        if (entry.menuItem) {
            QVERIFY2(!menuItems.contains(orNone(entry.menuItem)), key.constData());
            menuItems << orNone(entry.menuItem);
            // A stored key of a menu engine shows that same item checked.
            QCOMPARE(orNone(entry.startCheck), orNone(entry.menuItem));
        }
    }
}

QTEST_GUILESS_MAIN(tst_EngineCatalogue)
#include "tst_enginecatalogue.moc"

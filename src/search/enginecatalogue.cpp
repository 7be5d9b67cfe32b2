/*
 * Holds the fixed table of search engines and the lookups over it. FindEngine picks an entry by
 * its stored key, BuildSearchUrl joins an entry's prefix, the encoded keyword and its suffix into
 * a result address, and engineCaption translates the table's captions when they are shown. The
 * table is built on the first call and never changes afterwards, so pointers and references into
 * it stay valid until the program ends; EngineMenu keeps such references in its click handlers.
 */
#include "search/enginecatalogue.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

const QList<EngineEntry> &engineCatalogue()
{
    // The empty key searches like "search" but keeps the generic label.
    static const QString searchComPrefix =
        QStringLiteral("http://www.search.com/search?channel=1&tag=st.se.fd..sch&q=");
    // Each row's fields are, in order: key, prefix, suffix, menu item, group, selection caption,
    // start caption, start check. Rows with a null menu item (the empty key and "dogpile") get no
    // menu item, so only a stored key selects them. Group 2 rows have no selection caption, so
    // clicking them leaves the label as it is; "overture" still sets the label at start through
    // its start caption.
    static const QList<EngineEntry> catalogue = {
        {QString(), searchComPrefix, QString(),
         nullptr, 0, nullptr, QT_TRANSLATE_NOOP("EngineCatalogue", "Search the Internet:"), "mnusearchcom"},
        {QStringLiteral("abc"), QStringLiteral("http://www.alltheweb.com/search?cat=web&lang=any&query="), QString(),
         "mnuabc", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search All the Web:"), nullptr, "mnuabc"},
        {QStringLiteral("yahoo"), QStringLiteral("http://search.yahoo.com/bin/search?p="), QString(),
         "mnuyahoo", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Yahoo:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Yahoo:"), "mnuyahoo"},
        {QStringLiteral("excite"), QStringLiteral("http://search.excite.com/search.gw?c=web&search="), QStringLiteral("&onload="),
         "mnuexcite", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Excite:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Excite:"), "mnuexcite"},
        {QStringLiteral("google"), QStringLiteral("http://www.google.com/search?q="), QString(),
         "mnugoogle", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Google:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Google:"), "mnugoogle"},
        {QStringLiteral("epilot"), QStringLiteral("http://www.epilot.com/searchresults.asp?affid=Ostrakon&keyword="), QString(),
         "mnuseekways", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Epilot:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search ePilot:"), "mnuseekways"},
        {QStringLiteral("search"), searchComPrefix, QString(),
         "mnusearchcom", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search.com:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search.com:"), "mnusearchcom"},
        {QStringLiteral("overture"), QStringLiteral("http://www.overture.com/d/search/;$sessionid$MTRNVLXOBGHEZCAWKDFYRIS?type=home&tm=1&Keywords="), QString(),
         "mnugotosearch", 2, nullptr, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Overture:"), "mnugotosearch"},
        {QStringLiteral("hotbot"), QStringLiteral("http://www.hotbot.com/?query="), QString(),
         "mnudogpile", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Hotbot:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Hotbot:"), "mnudogpile"},
        {QStringLiteral("lycos"), QStringLiteral("http://search.lycos.com/main/default.asp?lpv=1&loc=searchhp&query="), QString(),
         "mnulycos", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Lycos:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Lycos:"), "mnulycos"},
        {QStringLiteral("altavista"), QStringLiteral("http://www.altavista.com/sites/search/web?q="), QStringLiteral("&pg=q&kl=XX"),
         "mnualtavista", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Alta Vista:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Alta Vista:"), "mnualtavista"},
        {QStringLiteral("dogpile"), QStringLiteral("http://www.dogpile.com/texis/search?q="), QStringLiteral("&geo=no&fs=web"),
         nullptr, 0, nullptr, nullptr, nullptr},
        {QStringLiteral("ask jeeves"), QStringLiteral("http://www.sherdog.com/news/search.asp?n_txt="), QStringLiteral("&n_cat=0"),
         "mnuaskjeeves", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Search Sherdog:"),
         QT_TRANSLATE_NOOP("EngineCatalogue", "Search Sherdog:"), "mnuaskjeeves"},
        {QStringLiteral("cbsnews"), QStringLiteral("http://search.atomz.com/search/?sp-q="), QStringLiteral("&sp-k=CBS+News&sp-s=1&sp-p=all&sp-a=sp091c5300"),
         "mnucbsnewssearch", 2, nullptr, nullptr, "mnucbsnewssearch"},
        {QStringLiteral("foxnews"), QStringLiteral("http://search.foxnews.com/cgi-bin/ss_query?sitenbr=44154048&help=0&sitemap=1&keys="), QString(),
         "mnufoxnewssearch", 2, nullptr, nullptr, "mnufoxnewssearch"},
        {QStringLiteral("cnnnews"), QStringLiteral("http://cnn.looksmart.com/r_search?l&izch&qc=&col=cnni&qm=0&st=1&nh=10&rf=1&venue=all&keyword=&qp=&search=0&key="), QString(),
         "mnucnnnewssearch", 2, nullptr, nullptr, "mnucnnnewssearch"},
        {QStringLiteral("nbcnews"), QStringLiteral("http://search.msn.com/vresults.asp?q="), QStringLiteral("&tballssMSNBC=Go&FORM=MSNBC&RS=CHECKED&dom=www.msnbc.msn.com&un=doc&cfg=MSNBC&v=1&co=50&ba=0"),
         "mnunbcsearch", 2, nullptr, nullptr, "mnunbcsearch"},
        {QStringLiteral("webcrawler"), QStringLiteral("http://www.webcrawler.com/d/search/p/webcrawler/index.jhtml;$sessionid$7QX2ZNRM8VBT5HJELKWDS6C?c=web&s="), QString(),
         "mnuwebcrawler", 1, QT_TRANSLATE_NOOP("EngineCatalogue", "Webcrawler:"), nullptr, "mnuwebcrawler"},
        {QStringLiteral("downloadcom"), QStringLiteral("http://www.download.com/3120-20-0.html?qt="), QStringLiteral("&tg=dl-2001"),
         "mnudownloadcom", 2, nullptr, nullptr, "mnudownloadcom"},
        {QStringLiteral("newscomsearch"), QStringLiteral("http://news.search.com/search?tag=st.ne.sr.srch.cnetnews&cat=282&q="), QString(),
         "mnunewscomsearch", 2, nullptr, nullptr, "mnunewscomsearch"},
        {QStringLiteral("yahoonews"), QStringLiteral("http://news.search.yahoo.com/search/news?p="), QStringLiteral("&c="),
         "mnuyahoonews", 2, nullptr, nullptr, "mnuyahoonews"},
    };
    // A function-local static is initialised once, on the first call, and lives until exit, so the
    // returned reference never dangles.
    return catalogue;
}

// Scans the rows in order and compares keys exactly and case-sensitively: "google" finds its row,
// "Google" finds nothing, and "" finds the first row. Because keys are unique, the first hit is
// the only one.
const EngineEntry *FindEngine(const QString &key)
{
    const QList<EngineEntry> &catalogue = engineCatalogue();
    const auto found = std::find_if(catalogue.cbegin(), catalogue.cend(),
                                     [&key](const EngineEntry &entry) { return entry.key == key; });
    // The pointer leads into the static table; callers must handle null, and those shown log a
    // warning and do nothing.
    return found == catalogue.cend() ? nullptr : &*found;
}

QString BuildSearchUrl(const EngineEntry &entry, const QString &keyword)
{
    // Encoding the keyword keeps "&", "#" and the like inside the query value,
    // so typed text can neither cut the search short nor add parameters.
    return entry.prefix % QString::fromLatin1(QUrl::toPercentEncoding(keyword)) % entry.suffix;
}

// The context must match the one given to QT_TRANSLATE_NOOP in the table, or the marked texts are
// never found. Without a loaded translation the source text comes back unchanged. The callers
// shown pass only captions they have already checked for null.
QString engineCaption(const char *caption)
{
    return QCoreApplication::translate("EngineCatalogue", caption);
}

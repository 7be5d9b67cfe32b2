#pragma once

#include <QList>
#include <QStringList>

/// Every search engine in catalogue order, as the user must meet it:
/// key|menu item that selects it|group (1 shown, 2 hidden, 0 without an
/// item)|search label once the item is chosen|search label at start with
/// this key stored|item checked at start with this key stored|the address a
/// search for "ufc" opens. "(none)": no item, or the label is left as it is.
inline constexpr const char *ExpectedEngineRows[] = {
    "|(none)|0|(none)|Search the Internet:|mnusearchcom|http://www.search.com/search?channel=1&tag=st.se.fd..sch&q=ufc",
    "abc|mnuabc|1|Search All the Web:|(none)|mnuabc|http://www.alltheweb.com/search?cat=web&lang=any&query=ufc",
    "yahoo|mnuyahoo|1|Search Yahoo:|Search Yahoo:|mnuyahoo|http://search.yahoo.com/bin/search?p=ufc",
    "excite|mnuexcite|1|Search Excite:|Search Excite:|mnuexcite|"
    "http://search.excite.com/search.gw?c=web&search=ufc&onload=",
    "google|mnugoogle|1|Search Google:|Search Google:|mnugoogle|http://www.google.com/search?q=ufc",
    "epilot|mnuseekways|1|Search Epilot:|Search ePilot:|mnuseekways|"
    "http://www.epilot.com/searchresults.asp?affid=Ostrakon&keyword=ufc",
    "search|mnusearchcom|1|Search.com:|Search.com:|mnusearchcom|"
    "http://www.search.com/search?channel=1&tag=st.se.fd..sch&q=ufc",
    "overture|mnugotosearch|2|(none)|Search Overture:|mnugotosearch|"
    "http://www.overture.com/d/search/;$sessionid$MTRNVLXOBGHEZCAWKDFYRIS?type=home&tm=1&Keywords=ufc",
    "hotbot|mnudogpile|1|Search Hotbot:|Search Hotbot:|mnudogpile|http://www.hotbot.com/?query=ufc",
    "lycos|mnulycos|1|Search Lycos:|Search Lycos:|mnulycos|"
    "http://search.lycos.com/main/default.asp?lpv=1&loc=searchhp&query=ufc",
    "altavista|mnualtavista|1|Search Alta Vista:|Search Alta Vista:|mnualtavista|"
    "http://www.altavista.com/sites/search/web?q=ufc&pg=q&kl=XX",
    "dogpile|(none)|0|(none)|(none)|(none)|http://www.dogpile.com/texis/search?q=ufc&geo=no&fs=web",
    "ask jeeves|mnuaskjeeves|1|Search Sherdog:|Search Sherdog:|mnuaskjeeves|"
    "http://www.sherdog.com/news/search.asp?n_txt=ufc&n_cat=0",
    "cbsnews|mnucbsnewssearch|2|(none)|(none)|mnucbsnewssearch|"
    "http://search.atomz.com/search/?sp-q=ufc&sp-k=CBS+News&sp-s=1&sp-p=all&sp-a=sp091c5300",
    "foxnews|mnufoxnewssearch|2|(none)|(none)|mnufoxnewssearch|"
    "http://search.foxnews.com/cgi-bin/ss_query?sitenbr=44154048&help=0&sitemap=1&keys=ufc",
    "cnnnews|mnucnnnewssearch|2|(none)|(none)|mnucnnnewssearch|"
    "http://cnn.looksmart.com/r_search?l&izch&qc=&col=cnni&qm=0&st=1&nh=10&rf=1&venue=all&keyword=&qp=&search=0&key=ufc",
    "nbcnews|mnunbcsearch|2|(none)|(none)|mnunbcsearch|"
    "http://search.msn.com/vresults.asp?q=ufc&tballssMSNBC=Go&FORM=MSNBC&RS=CHECKED&dom=www.msnbc.msn.com&un=doc&cfg=MSNBC&v=1&co=50&ba=0",
    "webcrawler|mnuwebcrawler|1|Webcrawler:|(none)|mnuwebcrawler|"
    "http://www.webcrawler.com/d/search/p/webcrawler/index.jhtml;$sessionid$7QX2ZNRM8VBT5HJELKWDS6C?c=web&s=ufc",
    "downloadcom|mnudownloadcom|2|(none)|(none)|mnudownloadcom|"
    "http://www.download.com/3120-20-0.html?qt=ufc&tg=dl-2001",
    "newscomsearch|mnunewscomsearch|2|(none)|(none)|mnunewscomsearch|"
    "http://news.search.com/search?tag=st.ne.sr.srch.cnetnews&cat=282&q=ufc",
    "yahoonews|mnuyahoonews|2|(none)|(none)|mnuyahoonews|http://news.search.yahoo.com/search/news?p=ufc&c=",
};

/// One row of ExpectedEngineRows, "(none)" read as empty.
struct ExpectedEngine
{
    QString key;
    QString menuItem;
    int group;
    QString selectionCaption;
    QString startCaption;
    QString startCheck;
    QString searchForUfc;
};

/// ExpectedEngineRows read into fields.
inline QList<ExpectedEngine> expectedEngines()
{
    QList<ExpectedEngine> engines;
    for (const char *row : ExpectedEngineRows) {
        QStringList f = QString::fromUtf8(row).split(QLatin1Char('|'));
        for (QString &field : f) {
            if (field == QLatin1String("(none)"))
                field.clear();
        }
        engines.append({f.at(0), f.at(1), f.at(2).toInt(), f.at(3), f.at(4), f.at(5), f.at(6)});
    }
    return engines;
}

/// The expected engine with key; an unknown key is a mistake in the test.
inline ExpectedEngine expectedEngine(const QString &key)
{
    for (const ExpectedEngine &engine : expectedEngines()) {
        if (engine.key == key)
            return engine;
    }
    qFatal("no expected engine with key \"%s\"", qPrintable(key));
}

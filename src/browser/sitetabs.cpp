#include "browser/sitetabs.h"

#include "browser/webview.h"

#include <QAction>
#include <QTabBar>

const QList<SiteTarget> &SiteTabs::tabs()
{
    // The blanks belong to the captions: they give the tabs their width.
    static const QList<SiteTarget> tabs = {
        {"       MMAWeekly      ", "http://www.mmaweekly.com/"},
        {"       SherDog       ", "http://www.sherdog.com/"},
        {"       Inside Fighting       ", "http://www.insidefighting.com/news.aspx"},
        {"       UFC.tv       ", "http://www.ufc.tv"},
        {"       PRIDE     ", "http://www.pridefc.com/"},
    };
    return tabs;
}

const QList<SiteTarget> &SiteTabs::commands()
{
    static const QList<SiteTarget> commands = {
        {"nflcom", "http://www.ufc.tv"},
        {"mnupride", "http://www.pridefc.com/pride2004/index_e.htm"},
        {"mmasherdog", "http://forums.sherdog.com/forums/forumdisplay.php?f=2"},
        {"mnnmmaweeklyforum", "http://forums.mmaweekly.com/viewforum.php?f=1"},
        {"mnuultimate", "http://www.theultimatefighter.com/forum/"},
    };
    return commands;
}

QString SiteTabs::homeCaption()
{
    return QStringLiteral("       Home Page         ");
}

SiteTabs::SiteTabs(QTabBar *tabStrip, WebView *view, const std::function<QAction *(const QString &)> &menuItem,
                   QObject *parent)
    : QObject(parent)
    , m_tabStrip(tabStrip)
    , m_view(view)
{
    // A click on another tab changes the current one; a click on the current
    // tab changes nothing, so it is taken from tabBarClicked.
    connect(m_tabStrip, &QTabBar::currentChanged, this, &SiteTabs::TabStrip1_Click);
    connect(m_tabStrip, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == m_tabStrip->currentIndex())
            TabStrip1_Click();
    });
    for (const SiteTarget &command : commands()) {
        if (QAction *item = menuItem(QLatin1String(command.name)))
            connect(item, &QAction::triggered, this, [this, &command] { siteCommand_Click(command); });
    }
}

void SiteTabs::fillTabs(const QString &homeAddress)
{
    m_tabStrip->setTabText(0, homeCaption());
    m_tabStrip->setTabData(0, homeAddress);
    for (const SiteTarget &tab : tabs()) {
        const int index = m_tabStrip->addTab(QLatin1String(tab.name));
        m_tabStrip->setTabData(index, QLatin1String(tab.target));
    }
}

void SiteTabs::selectTab(int index)
{
    if (index == m_tabStrip->currentIndex())
        TabStrip1_Click();
    else
        m_tabStrip->setCurrentIndex(index);
}

void SiteTabs::TabStrip1_Click()
{
    const int index = m_tabStrip->currentIndex();
    if (index >= 0)
        m_view->navigate(m_tabStrip->tabData(index).toString());
}

void SiteTabs::siteCommand_Click(const SiteTarget &command)
{
    m_view->navigate(QLatin1String(command.target));
}

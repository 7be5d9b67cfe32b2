/*
 * Ties a tab strip and some menu commands to fixed site addresses on the web view. Tab 0 is the
 * home tab, whose address comes from fillTabs or setHomeTarget, and fillTabs appends the other
 * tabs from tabs(), each holding its address as tab data. However a tab is chosen, by a click, by
 * selectTab or by clicking the current tab again, the choice ends in TabStrip1_Click, which
 * navigates to that tab's data. An event filter keeps the wheel and every button except the left
 * one from changing the tab.
 */
#include "browser/sitetabs.h"

#include "menu/menutree.h"
#include "ports/webview.h"

#include <QAction>
#include <QMouseEvent>
#include <QTabBar>

const QList<SiteTarget> &SiteTabs::tabs()
{
    // The blanks belong to the captions: they give the tabs their width.
    static const QList<SiteTarget> tabs = {
        {QT_TRANSLATE_NOOP("SiteTabs", "       MMAWeekly      "), "http://www.mmaweekly.com/"},
        {QT_TRANSLATE_NOOP("SiteTabs", "       SherDog       "), "http://www.sherdog.com/"},
        {QT_TRANSLATE_NOOP("SiteTabs", "       Inside Fighting       "), "http://www.insidefighting.com/news.aspx"},
        {QT_TRANSLATE_NOOP("SiteTabs", "       UFC.tv       "), "http://www.ufc.tv"},
        {QT_TRANSLATE_NOOP("SiteTabs", "       PRIDE     "), "http://www.pridefc.com/"},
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
    return tr("       Home Page         ");
}

SiteTabs::SiteTabs(QTabBar *tabStrip, WebView *view, const MenuTree &menus, QObject *parent)
    : QObject(parent)
    , m_tabStrip(tabStrip)
    , m_view(view)
{
    // A click on another tab changes the current one; a click on the current
    // tab changes nothing, so it is taken from tabBarClicked.
    connect(m_tabStrip, &QTabBar::currentChanged, this, &SiteTabs::TabStrip1_Click);
    // A click that hits no tab gives index -1, which the check ignores.
    connect(m_tabStrip, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index >= 0 && index == m_tabStrip->currentIndex())
            TabStrip1_Click();
    });
    m_tabStrip->installEventFilter(this);
    for (const SiteTarget &command : commands()) {
        // Capturing command by reference works because it points into the static list from
        // commands(), which lasts for the whole run.
        connect(menus.action(QLatin1String(command.name)), &QAction::triggered, this,
                [this, &command] { siteCommand_Click(command); });
    }
}

void SiteTabs::fillTabs(const QString &homeAddress)
{
    // Tab 0 must already exist on the strip. Only its caption is set here, and the site tabs are
    // appended after it, so each further call adds them again.
    m_tabStrip->setTabText(0, homeCaption());
    setHomeTarget(homeAddress);
    for (const SiteTarget &tab : tabs()) {
        const int index = m_tabStrip->addTab(tr(tab.name));
        m_tabStrip->setTabData(index, QLatin1String(tab.target));
    }
}

void SiteTabs::setHomeTarget(const QString &homeAddress)
{
    m_tabStrip->setTabData(0, homeAddress);
    m_tabStrip->setTabToolTip(0, homeAddress);
}

void SiteTabs::selectTab(int index)
{
    // Setting the current index to its own value emits no currentChanged, so the current tab is
    // loaded again directly.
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

bool SiteTabs::eventFilter(QObject *watched, QEvent *event)
{
    // Every tab loads a site, so only a deliberate left click selects one:
    // the wheel passing over the strip and the other buttons do nothing.
    if (watched != m_tabStrip)
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Returning true swallows the press, so right and middle clicks never reach the strip and
        // never change the tab.
        return static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton;
    default:
        return false;
    }
}

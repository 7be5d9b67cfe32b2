#include "menu/menutree.h"

#include <QAction>
#include <QLoggingCategory>
#include <QMenu>
#include <QMenuBar>

const QList<MenuItem> &MenuTree::rows()
{
    static const QList<MenuItem> tree = {
        {1, "mnufile", "File"},
        {2, "mnusetmypage", "&Set My Home Page"},
        {2, "mnuseph", "-"},
        {2, "mnuopen", "Open"},
        {2, "mnusave", "Save"},
        {2, "mnusav", "-"},
        {2, "mnuiefavorites", "IE Favorites"},
        {2, "mnuaddtoiefavorites", "Add to IE Favorites"},
        {2, "mnusepp", "-"},
        {2, "mnuprintpreview", "Print Preview"},
        {2, "mnuprint", "Print "},
        {2, "mnusepset", "-"},
        {2, "mnuchangecolorscheme", "Change color scheme"},
        {3, "mnuaddressbar", "Address Bar"},
        {4, "mnuchangefontcoloraddressbar", "Change Font Color"},
        {4, "mnuchangebackgroundcoloraddressbar", "Change Background Color"},
        {3, "mnusearchbox", "Search Box"},
        {4, "mnuchangefontcolorsearchbox", "Change Font Color"},
        {4, "mnuchangebackgroundcolorsearchbox", "Change Background Color"},
        {2, "mnusepieprop", "-"},
        {2, "mnuinternetproperties", "Internet Properties"},
        {2, "mnusepcustomizexit", "-"},
        {2, "mnuexit", "E&xit"},
        {1, "nflcom", "UFC.tv"},
        {1, "mnupride", "PRIDE"},
        {1, "mnunflforum", "Mixed Martial Arts Forums"},
        {2, "mmasherdog", "Sherdog Forum"},
        {2, "mnuserpdfadf", "-"},
        {2, "mnnmmaweeklyforum", "MMAWeekly Forum"},
        {2, "mnusepdfkajodfjfff", "-"},
        {2, "mnuultimate", "The Ultimate Fighter Forum"},
        {1, "mnuintegratedsearchengine", "Integrated &Search Engine"},
        {2, "mnuaskjeeves", "Sherdog Search"},
        {2, "mnuserfsadiaf", "-"},
        {2, "mnugoogle", "Google"},
        {2, "mnusgoogsep", "-"},
        {2, "mnuseekways", "ePilot"},
        {2, "mnusepespn", "-"},
        {2, "mnuyahoo", "Yahoo"},
        {2, "mnusepallth", "-"},
        {2, "mnuabc", "All The Web"},
        {2, "mnuhotballsep", "-"},
        {2, "mnulycos", "Lycos"},
        {2, "mnulyscospe", "-"},
        {2, "mnudogpile", "HotBot"},
        {2, "mnusephotbo", "-"},
        {2, "mnusearchcom", "Search.com"},
        {2, "mnusepalt", "-"},
        {2, "mnualtavista", "Alta Vista"},
        {2, "mnusexpex", "-"},
        {2, "mnuexcite", "Excite"},
        {2, "mnusepsove", "-"},
        {2, "mnuwebcrawler", "WebCrawler"},
        // The news and download engines stay out of the user's reach; their
        // handlers still work and their check marks are still kept.
        {2, "mnugotosearch", "Overture", MenuItem::Hidden},
        {2, "mnusepnews", "-", MenuItem::Hidden},
        {2, "mnufoxnewssearch", "Fox News Search", MenuItem::Hidden},
        {2, "mnunewscomsearch", "News.com Search", MenuItem::Hidden},
        {2, "mnunbcsearch", "MSNBC News Search", MenuItem::Hidden},
        {2, "mnuyahoonews", "ESPN Search", MenuItem::Hidden},
        {2, "mnucbsnewssearch", "CBS News Search", MenuItem::Hidden},
        {2, "mnucnnnewssearch", "CNN News Search", MenuItem::Hidden},
        {2, "mnusepdown", "-", MenuItem::Hidden},
        {2, "mnudownloadcom", "Download.com", MenuItem::Hidden},
        {1, "mnueditmyfavorites", "&Edit My Favorite Buttons"},
        {2, "mnu1", "&1"}, {2, "mnu2", "&2"}, {2, "mnu3", "&3"}, {2, "mnu4", "&4"}, {2, "mnu5", "&5"},
        {2, "mnu6", "&6"}, {2, "mnu7", "&7"}, {2, "mnu8", "&8"}, {2, "mnu9", "&9"}, {2, "mnu10", "1&0"},
        {1, "mnufavoritebuttons", "&Favorite Buttons"},
        {2, "mnuf1", "&1"}, {2, "mnuf2", "&2"}, {2, "mnuf3", "&3"}, {2, "mnuf4", "&4"}, {2, "mnuf5", "&5"},
        {2, "mnuf6", "&6"}, {2, "mnuf7", "&7"}, {2, "mnuf8", "&8"}, {2, "mnuf9", "&9"}, {2, "mnuf10", "1&0"},
        {1, "mnua", "&Help"},
        {2, "mnuaboutbrawlscope", "&About Brawlscope"},
    };
    return tree;
}

namespace {

Q_LOGGING_CATEGORY(lcMenu, "brawlscope.menu")

QString plainCaption(const QString &caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&')).trimmed();
}

} // namespace

MenuTree::MenuTree(QMenuBar *bar)
    : m_missing(std::make_unique<QAction>())
{
    const QList<MenuItem> &tree = rows();
    // menus[level - 1] is the menu that takes rows of that level.
    QList<QWidget *> menus{bar};
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const MenuItem &item = tree.at(i);
        const QString name = QLatin1String(item.name);
        const QString caption = QString::fromUtf8(item.caption);
        const bool hasChildren = i + 1 < tree.size() && tree.at(i + 1).level > item.level;
        menus.resize(item.level);
        QWidget *owner = menus.constLast();

        QAction *action = nullptr;
        if (hasChildren) {
            auto *menu = new QMenu(caption, owner);
            menu->setObjectName(name);
            menu->setAccessibleName(plainCaption(caption));
            action = menu->menuAction();
            menus.append(menu);
        } else if (caption == QLatin1String("-")) {
            // A separator line only: styles draw a separator's text beside it.
            action = new QAction(owner);
            action->setSeparator(true);
        } else {
            action = new QAction(caption, owner);
        }
        action->setObjectName(name);
        action->setVisible(item.flag == MenuItem::Shown);
        owner->addAction(action);
        m_actions.insert(name, action);
    }
}

MenuTree::~MenuTree() = default;

QAction *MenuTree::action(const QString &name) const
{
    if (QAction *found = m_actions.value(name))
        return found;
    Q_ASSERT_X(false, "MenuTree::action", qPrintable(name));
    qCWarning(lcMenu, "no menu item named %s", qPrintable(name));
    return m_missing.get();
}

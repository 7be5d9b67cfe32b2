/*
 * Describes the whole menu bar as one flat, ordered table of rows, each with its depth, object
 * name, caption and visibility, and builds real menus from it. The constructor walks the rows with
 * a stack of open menus: a row followed by a deeper row becomes a submenu, a caption of "-" a
 * separator, anything else a plain action, each added to the menu one level up and recorded by
 * name. Handlers reach their items through action(), which gives a spare action rather than null
 * for an unknown name.
 */
#include "menu/menutree.h"

#include "menu/menulog.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Row order is menu order; the first row must be at level 1, and a row may be at most one level
// deeper than the row before it, since a menu is opened only for the row just before a deeper one.
// Built on the first call and kept for the program's life.
const QList<MenuItem> &MenuTree::rows()
{
    // QT_TRANSLATE_NOOP leaves the plain caption here and only marks it for translation in the
    // MenuTree context; the constructor's tr looks it up in that same context.
    static const QList<MenuItem> tree = {
        {1, "mnufile", QT_TRANSLATE_NOOP("MenuTree", "File")},
        {2, "mnusetmypage", QT_TRANSLATE_NOOP("MenuTree", "&Set My Home Page")},
        {2, "mnuseph", "-"},
        {2, "mnuopen", QT_TRANSLATE_NOOP("MenuTree", "Open")},
        {2, "mnusave", QT_TRANSLATE_NOOP("MenuTree", "Save")},
        {2, "mnusav", "-"},
        {2, "mnuiefavorites", QT_TRANSLATE_NOOP("MenuTree", "IE Favorites")},
        {2, "mnuaddtoiefavorites", QT_TRANSLATE_NOOP("MenuTree", "Add to IE Favorites")},
        {2, "mnusepp", "-"},
        {2, "mnuprintpreview", QT_TRANSLATE_NOOP("MenuTree", "Print Preview")},
        {2, "mnuprint", QT_TRANSLATE_NOOP("MenuTree", "Print ")},
        {2, "mnusepset", "-"},
        {2, "mnuchangecolorscheme", QT_TRANSLATE_NOOP("MenuTree", "Change color scheme")},
        {3, "mnuaddressbar", QT_TRANSLATE_NOOP("MenuTree", "Address Bar")},
        {4, "mnuchangefontcoloraddressbar", QT_TRANSLATE_NOOP("MenuTree", "Change Font Color")},
        {4, "mnuchangebackgroundcoloraddressbar", QT_TRANSLATE_NOOP("MenuTree", "Change Background Color")},
        {3, "mnusearchbox", QT_TRANSLATE_NOOP("MenuTree", "Search Box")},
        {4, "mnuchangefontcolorsearchbox", QT_TRANSLATE_NOOP("MenuTree", "Change Font Color")},
        {4, "mnuchangebackgroundcolorsearchbox", QT_TRANSLATE_NOOP("MenuTree", "Change Background Color")},
        {2, "mnusepieprop", "-"},
        {2, "mnuinternetproperties", QT_TRANSLATE_NOOP("MenuTree", "Internet Properties")},
        {2, "mnusepcustomizexit", "-"},
        {2, "mnuexit", QT_TRANSLATE_NOOP("MenuTree", "E&xit")},
        {1, "nflcom", QT_TRANSLATE_NOOP("MenuTree", "UFC.tv")},
        {1, "mnupride", QT_TRANSLATE_NOOP("MenuTree", "PRIDE")},
        {1, "mnunflforum", QT_TRANSLATE_NOOP("MenuTree", "Mixed Martial Arts Forums")},
        {2, "mmasherdog", QT_TRANSLATE_NOOP("MenuTree", "Sherdog Forum")},
        {2, "mnuserpdfadf", "-"},
        {2, "mnnmmaweeklyforum", QT_TRANSLATE_NOOP("MenuTree", "MMAWeekly Forum")},
        {2, "mnusepdfkajodfjfff", "-"},
        {2, "mnuultimate", QT_TRANSLATE_NOOP("MenuTree", "The Ultimate Fighter Forum")},
        {1, "mnuintegratedsearchengine", QT_TRANSLATE_NOOP("MenuTree", "Integrated &Search Engine")},
        {2, "mnuaskjeeves", QT_TRANSLATE_NOOP("MenuTree", "Sherdog Search")},
        {2, "mnuserfsadiaf", "-"},
        {2, "mnugoogle", QT_TRANSLATE_NOOP("MenuTree", "Google")},
        {2, "mnusgoogsep", "-"},
        {2, "mnuseekways", QT_TRANSLATE_NOOP("MenuTree", "ePilot")},
        {2, "mnusepespn", "-"},
        {2, "mnuyahoo", QT_TRANSLATE_NOOP("MenuTree", "Yahoo")},
        {2, "mnusepallth", "-"},
        {2, "mnuabc", QT_TRANSLATE_NOOP("MenuTree", "All The Web")},
        {2, "mnuhotballsep", "-"},
        {2, "mnulycos", QT_TRANSLATE_NOOP("MenuTree", "Lycos")},
        {2, "mnulyscospe", "-"},
        {2, "mnudogpile", QT_TRANSLATE_NOOP("MenuTree", "HotBot")},
        {2, "mnusephotbo", "-"},
        {2, "mnusearchcom", QT_TRANSLATE_NOOP("MenuTree", "Search.com")},
        {2, "mnusepalt", "-"},
        {2, "mnualtavista", QT_TRANSLATE_NOOP("MenuTree", "Alta Vista")},
        {2, "mnusexpex", "-"},
        {2, "mnuexcite", QT_TRANSLATE_NOOP("MenuTree", "Excite")},
        {2, "mnusepsove", "-"},
        {2, "mnuwebcrawler", QT_TRANSLATE_NOOP("MenuTree", "WebCrawler")},
        // The news and download engines stay out of the user's reach; their
        // handlers still work and their check marks are still kept.
        {2, "mnugotosearch", QT_TRANSLATE_NOOP("MenuTree", "Overture"), MenuItem::Hidden},
        {2, "mnusepnews", "-", MenuItem::Hidden},
        {2, "mnufoxnewssearch", QT_TRANSLATE_NOOP("MenuTree", "Fox News Search"), MenuItem::Hidden},
        {2, "mnunewscomsearch", QT_TRANSLATE_NOOP("MenuTree", "News.com Search"), MenuItem::Hidden},
        {2, "mnunbcsearch", QT_TRANSLATE_NOOP("MenuTree", "MSNBC News Search"), MenuItem::Hidden},
        {2, "mnuyahoonews", QT_TRANSLATE_NOOP("MenuTree", "ESPN Search"), MenuItem::Hidden},
        {2, "mnucbsnewssearch", QT_TRANSLATE_NOOP("MenuTree", "CBS News Search"), MenuItem::Hidden},
        {2, "mnucnnnewssearch", QT_TRANSLATE_NOOP("MenuTree", "CNN News Search"), MenuItem::Hidden},
        {2, "mnusepdown", "-", MenuItem::Hidden},
        {2, "mnudownloadcom", QT_TRANSLATE_NOOP("MenuTree", "Download.com"), MenuItem::Hidden},
        // The slot numbers are no words to translate.
        {1, "mnueditmyfavorites", QT_TRANSLATE_NOOP("MenuTree", "&Edit My Favorite Buttons")},
        {2, "mnu1", "&1"}, {2, "mnu2", "&2"}, {2, "mnu3", "&3"}, {2, "mnu4", "&4"}, {2, "mnu5", "&5"},
        {2, "mnu6", "&6"}, {2, "mnu7", "&7"}, {2, "mnu8", "&8"}, {2, "mnu9", "&9"}, {2, "mnu10", "1&0"},
        {1, "mnufavoritebuttons", QT_TRANSLATE_NOOP("MenuTree", "&Favorite Buttons")},
        {2, "mnuf1", "&1"}, {2, "mnuf2", "&2"}, {2, "mnuf3", "&3"}, {2, "mnuf4", "&4"}, {2, "mnuf5", "&5"},
        {2, "mnuf6", "&6"}, {2, "mnuf7", "&7"}, {2, "mnuf8", "&8"}, {2, "mnuf9", "&9"}, {2, "mnuf10", "1&0"},
        {1, "mnua", QT_TRANSLATE_NOOP("MenuTree", "&Help")},
        {2, "mnuaboutbrawlscope", QT_TRANSLATE_NOOP("MenuTree", "&About Brawlscope")},
    };
    return tree;
}

namespace {

// Drops every mnemonic marker and outer blanks for the accessible name: "&Edit My Favorite
// Buttons" becomes "Edit My Favorite Buttons", "1&0" becomes "10".
QString plainCaption(const QString &caption)
{
    QString plain = caption;
    return plain.remove(QLatin1Char('&')).trimmed();
}

} // namespace

// m_missing exists from the start so that action() always has something to return; each menu and
// action is parented to the menu above it, the bar at the top.
MenuTree::MenuTree(QMenuBar *bar)
    : m_missing(std::make_unique<QAction>())
{
    const QList<MenuItem> &tree = rows();
    // menus[level - 1] is the menu that takes rows of that level.
    QList<QWidget *> menus{bar};
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const MenuItem &item = tree.at(i);
        const QString name = QLatin1String(item.name);
        const bool separator = qstrcmp(item.caption, "-") == 0;
        const QString caption = separator ? QString() : tr(item.caption);
        // Only the next row decides: "mnuchangecolorscheme" at level 2 is followed by
        // "mnuaddressbar" at level 3, so it becomes a submenu of File; the last row never has
        // children.
        const bool hasChildren = i + 1 < tree.size() && tree.at(i + 1).level > item.level;
        // Cutting the stack to this row's level closes deeper menus: after the level-4 rows under
        // Search Box the stack holds bar, File, colour scheme, Search Box, and "mnusepieprop" at
        // level 2 cuts it to bar, File, so the separator lands in File.
        menus.resize(item.level);
        QWidget *owner = menus.constLast();

        QAction *action = nullptr;
        if (hasChildren) {
            auto *menu = new QMenu(caption, owner);
            menu->setObjectName(name);
            menu->setAccessibleName(plainCaption(caption));
            // A submenu's own entry in its parent is its menuAction, so the name, visibility and
            // lookup below apply to that entry.
            action = menu->menuAction();
            menus.append(menu);
        } else if (separator) {
            // A separator line only: styles draw a separator's text beside it.
            action = new QAction(owner);
            action->setSeparator(true);
        } else {
            action = new QAction(caption, owner);
        }
        action->setObjectName(name);
        // Hidden rows are still built and registered, so their handlers can find them by name.
        action->setVisible(item.flag == MenuItem::Shown);
        owner->addAction(action);
        m_actions.insert(name, action);
    }
}

MenuTree::~MenuTree() = default;

// An unknown name aborts debug builds through the assertion; other builds warn and return the
// spare action, which belongs to no menu, so callers may use it without a null check and nothing
// they do to it shows.
QAction *MenuTree::action(const QString &name) const
{
    if (QAction *found = m_actions.value(name))
        return found;
    Q_ASSERT_X(false, "MenuTree::action", qPrintable(name));
    qCWarning(lcMenu, "no menu item named %s", qPrintable(name));
    return m_missing.get();
}

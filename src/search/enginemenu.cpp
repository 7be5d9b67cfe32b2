/*
 * Ties the catalogue's engine rows to their menu items. The constructor makes each item checkable
 * and routes its click to engineItem_Click, which stores the engine key, may set the label and
 * moves the check mark. restore shows the stored choice at start. Both reach items by objectName
 * through the menu tree, so each menuItem and startCheck name must be a row of that tree.
 */
#include "search/enginemenu.h"

#include "menu/menutree.h"
#include "ports/settingsstore.h"
#include "search/enginecatalogue.h"
#include "search/searchlog.h"
#include "settings/settingskeys.h"

#include <QAction>
#include <QLabel>

EngineMenu::EngineMenu(SettingsStore *store, QLabel *label, const MenuTree &menus, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_label(label)
    , m_menus(menus)
{
    for (const EngineEntry &entry : engineCatalogue()) {
        if (!entry.menuItem)
            continue;
        QAction *item = m_menus.action(QLatin1String(entry.menuItem));
        item->setCheckable(true);
        m_items.append(item);
        // Capturing entry by reference holds because it refers to a row of the static catalogue,
        // which lives until exit.
        connect(item, &QAction::triggered, this, [this, &entry] { engineItem_Click(entry); });
    }
}

void EngineMenu::restore()
{
    const QString key = m_store->getSetting(SettingsKeys::Home, SettingsKeys::Engine, SettingsKeys::DefaultEngine);
    const EngineEntry *entry = FindEngine(key);
    if (!entry) {
        qCWarning(lcSearch, "no search engine called \"%s\": no engine is checked", qUtf8Printable(key));
        return;
    }
    if (entry->startCheck)
        m_menus.action(QLatin1String(entry->startCheck))->setChecked(true);
    if (entry->startCaption)
        m_label->setText(engineCaption(entry->startCaption));
}

void EngineMenu::engineItem_Click(const EngineEntry &entry)
{
    if (entry.group == 1 && entry.selectionCaption)
        m_label->setText(engineCaption(entry.selectionCaption));
    m_store->saveSetting(SettingsKeys::Home, SettingsKeys::Engine, entry.key);
    // The check marks are set here only; a click never toggles one by itself.
    for (QAction *item : std::as_const(m_items))
        item->setChecked(item->objectName() == QLatin1String(entry.menuItem));
}

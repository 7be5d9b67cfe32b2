#include "search/enginemenu.h"

#include "search/enginecatalogue.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"

#include <QAction>
#include <QLabel>

EngineMenu::EngineMenu(SettingsStore *store, QLabel *label,
                       const std::function<QAction *(const QString &)> &menuItem, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_label(label)
{
    for (const EngineEntry &entry : engineCatalogue()) {
        if (!entry.menuItem)
            continue;
        QAction *item = menuItem(QLatin1String(entry.menuItem));
        if (!item)
            continue;
        item->setCheckable(true);
        m_items.append(item);
        connect(item, &QAction::triggered, this, [this, &entry] { engineItem_Click(entry); });
    }
}

void EngineMenu::engineItem_Click(const EngineEntry &entry)
{
    if (entry.group == 1 && entry.selectionCaption)
        m_label->setText(QLatin1String(entry.selectionCaption));
    m_store->saveSetting(SettingsKeys::Home, SettingsKeys::Engine, entry.key);
    // The check marks are set here only; a click never toggles one by itself.
    for (QAction *item : std::as_const(m_items))
        item->setChecked(item->objectName() == QLatin1String(entry.menuItem));
}

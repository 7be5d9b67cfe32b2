/*
 * Reads the home page address from the settings store and lets the user change it through the
 * "mnusetmypage" menu action. A new address is saved first and then passed to the site tabs with
 * setHomeTarget, so it takes effect without reopening anything.
 */
#include "browser/homepage.h"

#include "browser/sitetabs.h"
#include "menu/menutree.h"
#include "ports/dialogs.h"
#include "ports/settingsstore.h"
#include "settings/settingskeys.h"

#include <QAction>

namespace SK = SettingsKeys;

HomePage::HomePage(SiteTabs *siteTabs, const MenuTree &menus, SettingsStore *store, Dialogs *dialogs,
                   QObject *parent)
    : QObject(parent)
    , m_siteTabs(siteTabs)
    , m_store(store)
    , m_dialogs(dialogs)
{
    connect(menus.action(QStringLiteral("mnusetmypage")), &QAction::triggered, this, &HomePage::mnusetmypage_Click);
}

QString HomePage::address() const
{
    // Falls back to SK::DefaultHomeAddress when the store holds no address under Home.
    return m_store->getSetting(SK::Home, SK::Address, SK::DefaultHomeAddress);
}

void HomePage::mnusetmypage_Click()
{
    const QString answer = m_dialogs->inputBox(tr("Enter the URL of your homepage "),
                                               tr("Enter the URL of your homepage"), address());
    // An empty answer leaves both the stored address and the tabs' home target unchanged.
    if (answer.isEmpty())
        return;
    m_store->saveSetting(SK::Home, SK::Address, answer);
    m_siteTabs->setHomeTarget(answer);
}

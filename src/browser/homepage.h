#pragma once

#include <QObject>

class Dialogs;
class MenuTree;
class SettingsStore;
class SiteTabs;

/// The home page: the address the Home tab and the Home button open, which
/// the user changes with "Set My Home Page".
class HomePage : public QObject
{
    Q_OBJECT
public:
    /// Wires "Set My Home Page" of menus; the Home tab is siteTabs' first.
    HomePage(SiteTabs *siteTabs, const MenuTree &menus, SettingsStore *store, Dialogs *dialogs,
             QObject *parent);

    /// The stored home page, or the program's start page when none is stored.
    QString address() const;

    /// Asks for a new home page; it takes effect at once, without leaving
    /// the page on display.
    void mnusetmypage_Click();

private:
    SiteTabs *m_siteTabs;
    SettingsStore *m_store;
    Dialogs *m_dialogs;
};

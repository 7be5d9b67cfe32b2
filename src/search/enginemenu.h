#pragma once

#include <QList>
#include <QObject>

class MenuTree;
class QAction;
class QLabel;
class SettingsStore;
struct EngineEntry;

/// The engine items of the "Integrated Search Engine" menu: a click stores
/// the item's engine key, moves the check mark to it and, for the engines
/// the user can choose, sets the search label.
class EngineMenu : public QObject
{
    Q_OBJECT
public:
    /// Makes the engine items of menus checkable and wires them.
    EngineMenu(SettingsStore *store, QLabel *label, const MenuTree &menus, QObject *parent);

    /// Shows the stored engine at start: its item's check mark and its label.
    void restore();
    /// The click of the engine item of entry.
    void engineItem_Click(const EngineEntry &entry);

private:
    SettingsStore *m_store;
    QLabel *m_label;
    const MenuTree &m_menus;
    QList<QAction *> m_items;
};

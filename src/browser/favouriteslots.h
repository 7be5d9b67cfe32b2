#pragma once

#include <QObject>

class Dialogs;
class MenuTree;
class QAction;
class QToolBar;
class SettingsStore;
class WebView;

/// The ten favourite slots. Slot n (1 to 10) keeps its address under
/// "Address" + n, shows it as the tooltip of toolbar button 13 + n, is edited
/// by the menu item "mnu" + n and visited (or, while empty, filled with the
/// page on display) by "mnuf" + n and by its toolbar button.
class FavouriteSlots : public QObject
{
    Q_OBJECT
public:
    static constexpr int Count = 10;

    /// Wires the edit and visit items of menus to the slots of Toolbar1.
    FavouriteSlots(QToolBar *Toolbar1, const MenuTree &menus, WebView *view, SettingsStore *store,
                   Dialogs *dialogs, QObject *parent);

    /// The slot whose toolbar button has key, or 0 for any other key.
    static int slotOfKey(const QString &key);

    /// Gives every favourite button the stored address of its slot, or the
    /// default invitation when the slot was never set.
    void restoreTooltips();
    /// The edit item of slot n: asks for the slot's address and stores it.
    void editSlot(int slot);
    /// The visit item of slot n: visits the slot's address; an empty slot
    /// takes the address of the page on display instead.
    void visitOrCaptureSlot(int slot);

    /// The toolbar button of slot n.
    QAction *button(int slot) const;

private:
    void capture(int slot);

    QToolBar *m_toolbar;
    WebView *m_view;
    SettingsStore *m_store;
    Dialogs *m_dialogs;
};

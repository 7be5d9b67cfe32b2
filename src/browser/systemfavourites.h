#pragma once

#include <QObject>

class Dialogs;
class MenuTree;
class QComboBox;
class ShellServices;
class WebView;

/// The user's browser favourites folder: "IE Favorites" shows it in the
/// web view, "Add to IE Favorites" files the address in the address box
/// there under a name the user confirms.
class SystemFavourites : public QObject
{
    Q_OBJECT
public:
    /// Wires the two items of menus; the address comes from Combo1.
    SystemFavourites(const MenuTree &menus, QComboBox *Combo1, WebView *view, Dialogs *dialogs,
                     ShellServices *shell, QObject *parent);

    /// Shows the favourites folder, named by the shell's item-ID list.
    void mnuiefavorites_Click();
    /// Adds the address in the address box to the favourites folder under
    /// the name the user confirms, preset to the page's title.
    void mnuaddtoiefavorites_Click();

private:
    void tell(const QString &text);

    QComboBox *m_combo;
    WebView *m_view;
    Dialogs *m_dialogs;
    ShellServices *m_shell;
};

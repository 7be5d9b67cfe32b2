#pragma once

#include <QObject>

class AddressBoxEdit;
class AddressCombo;
class DefaultButton;
class Dialogs;
class QPushButton;
class SettingsStore;
class WebView;

/// The address box Combo1 and its "Surf" button Command2: choosing an
/// address visits it, appends it to the box's list and remembers it as the
/// last address. While the address box has the focus, Command2 holds the
/// window's default-button role and Enter surfs; Escape brings back the
/// page's address; a link or a text dropped on the box replaces its text
/// and surfs there. Combo1 reports its keys, focus, picks and drops
/// (AddressCombo); this acts on each of them.
class AddressBox : public QObject
{
    Q_OBJECT
public:
    /// The text that answers with a message instead of surfing.
    static QString hiddenPhrase();

    /// Serves Combo1 and Command2, which takes the window's default-button
    /// role from defaultButton while the box is in use; surfing and Escape
    /// end the user's edit in addressEdit.
    AddressBox(AddressCombo *Combo1, QPushButton *Command2, DefaultButton *defaultButton, AddressBoxEdit *addressEdit,
               WebView *view, SettingsStore *store, Dialogs *dialogs, QObject *parent);

    /// Puts the remembered address into the box's list (not into its text).
    void restoreHistory();

    /// Chooses the box's text: surf to it, append it to the list, remember it.
    void Combo1_Click();
    /// The Surf button: the same as choosing the box's text.
    void Command2_Click();
    /// The address box took the focus: Command2 becomes the default button.
    void Combo1_GotFocus();
    /// A character typed into the box (its code); Enter (13) surfs to the
    /// text without remembering it. Reached by Enter only when the window
    /// has no default button.
    void Combo1_KeyPress(int keyAscii);

private:
    void surfDropped(const QString &text);
    void routeEnter();

    AddressCombo *m_combo;
    QPushButton *m_surf;
    DefaultButton *m_defaultButton;
    AddressBoxEdit *m_addressEdit;
    WebView *m_view;
    SettingsStore *m_store;
    Dialogs *m_dialogs;
};

#pragma once

#include <QColor>
#include <QObject>

class Dialogs;
class MenuTree;
class QWidget;
class SettingsStore;

/// The text and background colours of the address box and the search box:
/// four commands that choose one from the colour dialog, and the restore of
/// the stored choices at start.
class ColourCommands : public QObject
{
    Q_OBJECT
public:
    /// Gives addressBox (Combo1) and searchBox (Text1) their design colours
    /// and wires the four colour items of menus.
    ColourCommands(QWidget *addressBox, QWidget *searchBox, const MenuTree &menus, SettingsStore *store,
                   Dialogs *dialogs, QObject *parent);

    /// Gives both boxes the colours stored in earlier runs.
    void restore();

    /// The four commands, by the index of their row in the command table:
    /// address text, address background, search text, search background.
    void chooseColour(int command);

private:
    /// The box that command colours.
    QWidget *boxOf(int command) const;

    QWidget *m_addressBox;
    QWidget *m_searchBox;
    SettingsStore *m_store;
    Dialogs *m_dialogs;
    /// The colour the dialog opens on: the last one confirmed by any of the
    /// four commands in this run, black before the first.
    QColor m_dialogColour = Qt::black;
};

#pragma once

#include <QObject>

class QWidget;
class SettingsStore;

/// The text and background colours of the address box and the search box.
class ColourCommands : public QObject
{
    Q_OBJECT
public:
    /// Colours addressBox (Combo1) and searchBox (Text1) from store.
    ColourCommands(QWidget *addressBox, QWidget *searchBox, SettingsStore *store, QObject *parent);

    /// Gives both boxes the colours stored in earlier runs.
    void restore();

private:
    QWidget *m_addressBox;
    QWidget *m_searchBox;
    SettingsStore *m_store;
};

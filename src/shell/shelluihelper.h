#pragma once

#include <QObject>

/// The shell's helper for the user's browser favourites. The main window
/// creates it first thing at load and keeps it for its whole life.
class ShellUIHelper : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// The user's Favorites folder: one Internet Shortcut file per favourite.
    static QString favoritesFolder();
};

#pragma once

#include <QObject>

class Dialogs;
class FavouriteSlots;
class HomePage;
class QAction;
class QToolBar;
class WebView;

/// The buttons of Toolbar1: back, forward, stop, refresh, home and the ten
/// favourite buttons, dispatched on the pressed button's key.
class ToolbarCommands : public QObject
{
    Q_OBJECT
public:
    /// Serves the buttons of Toolbar1.
    ToolbarCommands(QToolBar *Toolbar1, WebView *view, Dialogs *dialogs, const HomePage *homePage,
                    FavouriteSlots *favourites, QObject *parent);

    /// Runs the action of the pressed button; an impossible back or forward
    /// move is answered with a message and leaves the page as it was.
    void Toolbar1_ButtonClick(QAction *button);

private:
    WebView *m_view;
    Dialogs *m_dialogs;
    const HomePage *m_homePage;
    FavouriteSlots *m_favourites;
};

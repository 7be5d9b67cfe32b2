/*
 * Dispatches each press on Toolbar1 by the button's object name: the navigation keys go to the web
 * view, home opens the HomePage address, and a key that FavouriteSlots maps to a slot goes to that
 * slot.
 */
#include "browser/toolbarcommands.h"

#include "browser/favouriteslots.h"
#include "browser/homepage.h"
#include "ports/dialogs.h"
#include "ports/webview.h"

#include <QAction>
#include <QToolBar>

ToolbarCommands::ToolbarCommands(QToolBar *Toolbar1, WebView *view, Dialogs *dialogs, const HomePage *homePage,
                                 FavouriteSlots *favourites, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_homePage(homePage)
    , m_favourites(favourites)
{
    connect(Toolbar1, &QToolBar::actionTriggered, this, &ToolbarCommands::Toolbar1_ButtonClick);
}

void ToolbarCommands::Toolbar1_ButtonClick(QAction *button)
{
    const QString caption = tr("Brawlscope");
    const QString key = button->objectName();
    if (key == QLatin1String("back")) {
        // False means there is no history to go back to; the page stays as it was and a message
        // says so.
        if (!m_view->goBack())
            m_dialogs->messageBox(tr("You're as back as you're gonna get!"), caption);
    } else if (key == QLatin1String("forward")) {
        if (!m_view->goForward())
            m_dialogs->messageBox(tr("You're as foward as you're gonna get!"), caption);
    } else if (key == QLatin1String("stop")) {
        m_view->stop();
    } else if (key == QLatin1String("refresh")) {
        m_view->refresh();
    } else if (key == QLatin1String("home")) {
        m_view->navigate(m_homePage->address());
    } else if (const int slot = FavouriteSlots::slotOfKey(key)) {
        // Reached only when slotOfKey gives a nonzero slot; a key it does not know falls through
        // all branches and does nothing.
        m_favourites->visitOrCaptureSlot(slot);
    }
}

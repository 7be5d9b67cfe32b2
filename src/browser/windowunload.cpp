/*
 * Ends a main window and, with the last one, the program. Exit closes the other visible main
 * windows and then its own. Each unload detaches its companion, and only when no other visible
 * main window remains does it close the popups and the About window and exit with code 0.
 */
#include "browser/windowunload.h"

#include "about/frmabout.h"
#include "browser/aboutwindow.h"
#include "menu/menutree.h"
#include "ports/toolbarcompanion.h"
#include "ports/windowlist.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

WindowUnload::WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion,
                           const WindowList *windows, AboutWindow *about, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_companion(companion)
    , m_windows(windows)
    , m_about(about)
{
    connect(menus.action(QStringLiteral("mnuexit")), &QAction::triggered, this, &WindowUnload::mnuexit_Click);
}

QList<QWidget *> WindowUnload::otherMainWindows() const
{
    // Without a window list only this window counts, so its unload always ends the program.
    QList<QWidget *> others = m_windows ? m_windows->mainWindows() : QList<QWidget *>();
    others.removeIf([this](const QWidget *other) { return other == m_window || !other->isVisible(); });
    return others;
}

void WindowUnload::mnuexit_Click()
{
    for (QWidget *other : otherMainWindows())
        other->close();
    m_window->close();
}

void WindowUnload::Form_Unload()
{
    // A repeated call returns at once, so the companion is detached only once.
    if (m_unloading)
        return;
    m_unloading = true;
    m_companion->detachToolbar();
    // Another visible main window keeps the program running.
    if (!otherMainWindows().isEmpty())
        return;
    if (m_windows) {
        for (QWidget *popup : m_windows->popups())
            popup->close();
    }
    if (frmAbout *about = m_about->window())
        about->close();
    QCoreApplication::exit(0);
}

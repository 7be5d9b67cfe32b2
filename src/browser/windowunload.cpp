#include "browser/windowunload.h"

#include "menu/menutree.h"
#include "ports/toolbarcompanion.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

WindowUnload::WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_companion(companion)
{
    connect(menus.action(QStringLiteral("mnuexit")), &QAction::triggered, this, &WindowUnload::mnuexit_Click);
}

void WindowUnload::mnuexit_Click()
{
    m_window->close();
}

void WindowUnload::Form_Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_companion->detachToolbar();
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != m_window && other->isVisible())
            other->close();
    }
    QCoreApplication::exit(0);
}

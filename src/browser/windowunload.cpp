#include "browser/windowunload.h"

#include "browser/frmbrowser.h"
#include "menu/menutree.h"
#include "ports/toolbarcompanion.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

namespace {

/// The program's other main windows that are open, in the platform's order.
QList<QWidget *> otherMainWindows(const QWidget *window)
{
    QList<QWidget *> others;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && qobject_cast<frmBrowser *>(other) && other->isVisible())
            others.append(other);
    }
    return others;
}

} // namespace

WindowUnload::WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_companion(companion)
{
    connect(menus.action(QStringLiteral("mnuexit")), &QAction::triggered, this, &WindowUnload::mnuexit_Click);
}

void WindowUnload::mnuexit_Click()
{
    for (QWidget *other : otherMainWindows(m_window))
        other->close();
    m_window->close();
}

void WindowUnload::Form_Unload()
{
    if (m_unloading)
        return;
    m_unloading = true;
    m_companion->detachToolbar();
    if (!otherMainWindows(m_window).isEmpty())
        return;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != m_window && other->isVisible())
            other->close();
    }
    QCoreApplication::exit(0);
}

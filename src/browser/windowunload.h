#pragma once

#include <QObject>

class MenuTree;
class QWidget;
class ToolbarCompanion;

/// The end of the program: any close of the main window and "Exit" lead to
/// one unload, which lets go of the toolbar companion first, closes every
/// other window without a question and ends the program. Nothing is saved:
/// every setting was stored when it changed.
class WindowUnload : public QObject
{
    Q_OBJECT
public:
    /// Serves window and the "Exit" item of menus.
    WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion, QObject *parent);

    /// "Exit": closes the main window, which unloads it.
    void mnuexit_Click();
    /// Runs once, however often the window is asked to close.
    void Form_Unload();

private:
    QWidget *m_window;
    ToolbarCompanion *m_companion;
    bool m_unloading = false;
};

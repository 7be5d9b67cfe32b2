#pragma once

#include <QObject>

class MenuTree;
class QWidget;
class ToolbarCompanion;

/// The end of a main window and of the program. Any close of a main window
/// leads to one unload, which lets go of the window's toolbar companion;
/// the unload of the program's last main window then closes every other
/// window without a question and ends the program. "Exit" unloads every
/// main window, its own last. Nothing is saved: every setting was stored
/// when it changed.
class WindowUnload : public QObject
{
    Q_OBJECT
public:
    /// Serves window and the "Exit" item of menus.
    WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion, QObject *parent);

    /// "Exit": closes every main window, which unloads each, this one last.
    void mnuexit_Click();
    /// Runs once, however often the window is asked to close.
    void Form_Unload();

private:
    QWidget *m_window;
    ToolbarCompanion *m_companion;
    bool m_unloading = false;
};

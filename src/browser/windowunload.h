#pragma once

#include <QObject>

class AboutWindow;
class MenuTree;
class QWidget;
class ToolbarCompanion;
class WindowList;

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
    /// Serves window and the "Exit" item of menus. The program's windows are
    /// those of windows (only window itself when null) and the About window.
    WindowUnload(QWidget *window, const MenuTree &menus, ToolbarCompanion *companion, const WindowList *windows,
                 AboutWindow *about, QObject *parent);

    /// "Exit": closes every main window, which unloads each, this one last.
    void mnuexit_Click();
    /// Runs once, however often the window is asked to close.
    void Form_Unload();

private:
    /// The program's other main windows that are open.
    QList<QWidget *> otherMainWindows() const;

    QWidget *m_window;
    ToolbarCompanion *m_companion;
    const WindowList *m_windows;
    AboutWindow *m_about;
    bool m_unloading = false;
};

#pragma once

#include <QList>

class QWidget;

/// The program's windows, in the one list that the code opening them keeps.
/// A main window asks it which windows are open instead of looking for
/// windows on the screen.
class WindowList
{
public:
    virtual ~WindowList() = default;

    /// The main windows open now, oldest first.
    virtual QList<QWidget *> mainWindows() const = 0;
    /// The pop-up windows that pages opened and that are open now.
    virtual QList<QWidget *> popups() const = 0;
};

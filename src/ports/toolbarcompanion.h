#pragma once

#include <QtGui/qwindowdefs.h>

class QObject;

/// The component the main window attaches to its second toolbar at load and
/// detaches at unload. The window relies on nothing but the calls' success.
class ToolbarCompanion
{
public:
    virtual ~ToolbarCompanion() = default;

    /// Attaches to the toolbar's first child window, with the web view's
    /// automation object.
    virtual void attachToolbar(WId toolbarChild, QObject *application) = 0;
    /// Sets the companion's one flag (the window always passes 1).
    virtual void setToolbarFlag(int flag) = 0;
    /// Lets go of the toolbar; called once, first thing at unload.
    virtual void detachToolbar() = 0;
};

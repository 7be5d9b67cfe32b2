#pragma once

#include "launch/browserwindows.h"
#include "launch/launch.h"

#include <memory>

class frmBrowser;

/// Builds the real adapters and the windows around them. The one place in
/// the program that constructs adapters. The settings store, the toolbar
/// companion, the shell and the About window are one for the whole program;
/// each main window and each pop-up has its own view, and its own dialogs,
/// which come up over it. The adapters stay out of this header, so that
/// code using it needs no engine headers.
class BrowserApplication
{
public:
    /// Sets up the engine's scheme, flags and defaults, taking the engine's
    /// arguments out of argc and argv. Call before the QApplication exists.
    static void prepareEngine(int &argc, char *argv[]);

    /// Opens the user's settings store and web profile.
    BrowserApplication();
    ~BrowserApplication();

    /// The start-up's windows: one per address or file of launch, or one on
    /// the home page; returns the first. Launches handed over before it
    /// open after them.
    frmBrowser *showMainWindow(const Launch &launch = {});
    /// Opens the windows of a launch that a later start handed over, once
    /// the start-up has shown its own.
    void openLaunch(const Launch &launch);
    /// The open main windows.
    BrowserWindows &windows();

private:
    class Parts;
    std::unique_ptr<Parts> d;
};

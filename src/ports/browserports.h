#pragma once

class Dialogs;
class SettingsStore;
class ShellServices;
class ToolbarCompanion;
class WebView;
class WindowList;

/// The outside things the main window talks to. The window takes ownership
/// of the web view widget; the others outlive the window, or, like its own
/// dialogs, go with it. Without a window list the window is the program's
/// only window.
struct BrowserPorts
{
    WebView *webView = nullptr;
    SettingsStore *store = nullptr;
    Dialogs *dialogs = nullptr;
    ToolbarCompanion *companion = nullptr;
    ShellServices *shell = nullptr;
    WindowList *windows = nullptr;
};

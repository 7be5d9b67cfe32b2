#pragma once

#include "browser/frmbrowser.h"
#include "fakewebview.h"
#include "recordingcompanion.h"
#include "scripteddialogs.h"
#include "settings/inisettingsstore.h"

#include <QTemporaryDir>

#include <memory>

/// The real main window on fake ports and a settings store in a temporary
/// folder. Seed the store before calling create().
struct WindowFixture
{
    WindowFixture();
    ~WindowFixture();

    /// Builds the window (not shown) on view, or on a FakeWebView if null.
    frmBrowser &create(WebView *view = nullptr);
    /// Builds, shows the window and waits until it is exposed.
    frmBrowser &show(WebView *view = nullptr);

    QTemporaryDir dir;
    IniSettingsStore store;
    ScriptedDialogs dialogs;
    RecordingCompanion companion;
    FakeWebView *view = nullptr; ///< The fake, when the window runs on one; owned by the window.
    std::unique_ptr<frmBrowser> window;
};

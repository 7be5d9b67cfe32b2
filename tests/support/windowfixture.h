#pragma once

#include "browser/frmbrowser.h"
#include "fakeshell.h"
#include "fakewebview.h"
#include "recordingcompanion.h"
#include "recordingstore.h"
#include "scripteddialogs.h"
#include "settings/inisettingsstore.h"

#include <QTemporaryDir>

#include <memory>

/// The engine menu items of window that are checked, in catalogue order.
QStringList checkedEngineItems(const frmBrowser &window);

/// The real main window on fake ports and a settings store in a temporary
/// folder. Seed the store before calling create(). A name asked of the menu
/// tree that it does not have fails the test.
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
    FakeShell shell;
    FakeWebView *view = nullptr; ///< The fake, when the window runs on one; owned by the window.
    std::unique_ptr<frmBrowser> window;
};

/// The real main window on fake ports and a settings store in memory that
/// records its writes, shown and past its first activation, with the view's
/// calls and the store's writes cleared: what a handler does is all they hold.
/// A name asked of the menu tree that it does not have fails the test.
struct HandlerFixture
{
    /// Builds the window on a store holding seed ("Section/key" -> value).
    explicit HandlerFixture(const QHash<QString, QString> &seed = {});
    ~HandlerFixture();

    const BrowserControls &controls() const { return window->controls(); }
    /// Triggers the menu item called name.
    void choose(const QString &name) const;
    /// Presses the toolbar button with key.
    void press(const QString &key) const;

    RecordingStore store;
    ScriptedDialogs dialogs;
    RecordingCompanion companion;
    FakeShell shell;
    FakeWebView *view; ///< Owned by the window.
    std::unique_ptr<frmBrowser> window;
};

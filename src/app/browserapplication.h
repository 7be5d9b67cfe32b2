#pragma once

#include "app/caretblinktimeout.h"
#include "dialogs/qtdialogs.h"
#include "engine/webprofile.h"
#include "settings/inisettingsstore.h"
#include "shell/builtintoolbarcompanion.h"
#include "shell/desktopshell.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

class frmBrowser;

/// Builds the real adapters and the main window around them. The one place
/// in the program that constructs adapters.
class BrowserApplication
{
    Q_DECLARE_TR_FUNCTIONS(BrowserApplication)

public:
    /// Opens the user's settings store and web profile.
    BrowserApplication();
    ~BrowserApplication();

    /// Builds the main window on the real web engine and shows it.
    frmBrowser *showMainWindow();

private:
    IniSettingsStore m_store;
    WebProfile m_profile;
    QtDialogs m_dialogs;
    BuiltinToolbarCompanion m_companion;
    DesktopShell m_shell;
    QPointer<frmBrowser> m_window;
    std::unique_ptr<CaretBlinkTimeout> m_caretBlink; ///< One of the engine defaults.
};

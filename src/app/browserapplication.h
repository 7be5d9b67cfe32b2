#pragma once

#include "app/browserwindows.h"
#include "app/caretblinktimeout.h"
#include "app/launch.h"
#include "browser/aboutwindow.h"
#include "browser/permissionanswers.h"
#include "dialogs/qtdialogs.h"
#include "engine/enginewebview.h"
#include "engine/webprofile.h"
#include "settings/inisettingsstore.h"
#include "shell/builtintoolbarcompanion.h"
#include "shell/desktopshell.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>

class PopupWindow;
class frmBrowser;

/// Builds the real adapters and the windows around them. The one place in
/// the program that constructs adapters. The settings store, the dialogs,
/// the toolbar companion, the shell and the About window are one for the
/// whole program; each main window has its own view.
class BrowserApplication
{
    Q_DECLARE_TR_FUNCTIONS(BrowserApplication)

public:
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
    BrowserWindows &windows() { return m_windows; }

private:
    frmBrowser *makeMainWindow();
    EngineWebView *makeView();
    EngineWebView *openRequestedWindow(EngineWebView::WindowKind kind, const QRect &geometry);

    IniSettingsStore m_store;
    WebProfile m_profile;
    QtDialogs m_dialogs;
    BuiltinToolbarCompanion m_companion;
    DesktopShell m_shell;
    AboutWindow m_about;
    PermissionAnswers m_permissionAnswers;
    BrowserWindows m_windows;
    QList<QPointer<PopupWindow>> m_popups;
    bool m_started = false;
    QList<Launch> m_pendingLaunches; ///< Handed over during the start-up.
    std::unique_ptr<CaretBlinkTimeout> m_caretBlink; ///< One of the engine defaults.
};

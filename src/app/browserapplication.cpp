#include "app/browserapplication.h"

#include "browser/frmbrowser.h"
#include "engine/desktopnotifications.h"
#include "engine/enginedefaults.h"
#include "engine/enginewebview.h"
#include "engine/makersite.h"

namespace {

/// Says text in view's status text once its first page has loaded, when the
/// load's own texts no longer replace it.
void sayAfterFirstLoad(WebView *view, const QString &text)
{
    QObject::connect(
        view, &WebView::documentComplete, view, [view, text] { emit view->statusTextChange(text); },
        Qt::SingleShotConnection);
}

} // namespace

BrowserApplication::BrowserApplication()
    : m_store(IniSettingsStore::defaultFilePath())
    , m_profile(WebProfile::userFolders())
{
    if (EngineDefaults::enabled())
        m_caretBlink = std::make_unique<CaretBlinkTimeout>();
    // The pages every view shows; the favourites page lists the shell's folder.
    MakerSite::install(m_profile.profile(), &m_shell);
    // Notifications of the pages the user allowed reach the desktop.
    DesktopNotifications::install(m_profile.profile());
    // The store tells once when it cannot keep what the user sets.
    QObject::connect(&m_store, &SettingsStore::problemOccurred, &m_store, [this](const QString &message) {
        m_dialogs.messageBox(message, tr("Brawlscope"));
    });
}

BrowserApplication::~BrowserApplication()
{
    delete m_window;
}

frmBrowser *BrowserApplication::showMainWindow()
{
    auto *view = new EngineWebView(m_profile.profile(), &m_dialogs);
    m_window = new frmBrowser({view, &m_store, &m_dialogs, &m_companion, &m_shell});
    // Off the record, the window keeps nothing: the user is told why.
    switch (m_profile.claim()) {
    case ProfileLock::Held:
        break;
    case ProfileLock::HeldElsewhere:
        sayAfterFirstLoad(view, tr("Another Brawlscope is running: this window keeps no logins"));
        break;
    case ProfileLock::Unwritable:
        sayAfterFirstLoad(view, tr("Brawlscope cannot write its profile folder: this window keeps no logins"));
        break;
    }
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_dialogs.setParentWidget(m_window);
    m_window->show();
    m_window->activateWindow();
    return m_window;
}

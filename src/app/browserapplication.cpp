#include "app/browserapplication.h"

#include "browser/frmbrowser.h"
#include "engine/desktopnotifications.h"
#include "engine/enginedefaults.h"
#include "engine/enginewebview.h"
#include "engine/makersite.h"

#include <QWebEngineProfile>

BrowserApplication::BrowserApplication()
    : m_store(IniSettingsStore::defaultFilePath())
{
    if (EngineDefaults::enabled())
        m_caretBlink = std::make_unique<CaretBlinkTimeout>();
    // The pages every view shows; the favourites page lists the shell's folder.
    MakerSite::install(QWebEngineProfile::defaultProfile(), &m_shell);
    DesktopNotifications::install(QWebEngineProfile::defaultProfile());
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
    m_window = new frmBrowser({new EngineWebView(&m_dialogs), &m_store, &m_dialogs, &m_companion, &m_shell});
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_dialogs.setParentWidget(m_window);
    m_window->show();
    m_window->activateWindow();
    return m_window;
}

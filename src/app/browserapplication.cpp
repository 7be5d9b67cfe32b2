#include "app/browserapplication.h"

#include "browser/frmbrowser.h"
#include "browser/popupwindow.h"
#include "engine/desktopnotifications.h"
#include "engine/makersite.h"
#include "enginepure/enginedefaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace {

/// A pop-up whose page asks for no size.
constexpr QSize DefaultPopupSize(500, 600);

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
    , m_about(&m_shell)
    , m_windows([this] { return makeMainWindow(); })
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
    // Dialogs are modal to the window the user works in.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &m_windows, [this] {
        QWidget *active = QApplication::activeWindow();
        if (qobject_cast<frmBrowser *>(active) || qobject_cast<PopupWindow *>(active))
            m_dialogs.setParentWidget(active);
    });
}

BrowserApplication::~BrowserApplication()
{
    for (const QPointer<PopupWindow> &popup : std::as_const(m_popups))
        delete popup.data();
}

frmBrowser *BrowserApplication::showMainWindow(const Launch &launch)
{
    m_started = true;
    const QList<frmBrowser *> opened = m_windows.open(launch.targets());
    m_dialogs.setParentWidget(opened.constFirst());
    for (const Launch &later : std::exchange(m_pendingLaunches, {}))
        openLaunch(later);
    return opened.constFirst();
}

void BrowserApplication::openLaunch(const Launch &launch)
{
    if (!m_started) {
        m_pendingLaunches.append(launch);
        return;
    }
    m_windows.open(launch.targets());
}

frmBrowser *BrowserApplication::makeMainWindow()
{
    EngineWebView *view = makeView();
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
    return new frmBrowser({view, &m_store, &m_dialogs, &m_companion, &m_shell}, &m_about, &m_permissionAnswers);
}

EngineWebView *BrowserApplication::makeView()
{
    auto *view = new EngineWebView(m_profile.profile(), &m_dialogs);
    view->setWindowFactory([this](EngineWebView::WindowKind kind, const QRect &geometry) {
        return openRequestedWindow(kind, geometry);
    });
    return view;
}

EngineWebView *BrowserApplication::openRequestedWindow(EngineWebView::WindowKind kind, const QRect &geometry)
{
    QWidget *opener = QApplication::activeWindow();
    if (kind == EngineWebView::WindowKind::Main)
        return qobject_cast<EngineWebView *>(m_windows.openForPage()->controls().WebBrowser1);

    EngineWebView *view = makeView();
    auto *popup = new PopupWindow(view, &m_permissionAnswers);
    // The page asks for the size of its own area; the address line comes on top.
    QSize size = geometry.isEmpty() ? DefaultPopupSize : geometry.size();
    size.rheight() += popup->addressLine()->sizeHint().height();
    if (const QScreen *screen = opener ? opener->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size());
    popup->resize(size);
    // Over the middle of the window that opened it, as sign-in pages expect.
    if (opener)
        popup->move(opener->geometry().center() - popup->rect().center());
    m_popups.removeAll(nullptr);
    m_popups.append(popup);
    popup->show();
    popup->activateWindow();
    return view;
}

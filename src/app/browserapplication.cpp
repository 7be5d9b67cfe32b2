#include "app/browserapplication.h"

#include "browser/aboutwindow.h"
#include "browser/frmbrowser.h"
#include "browser/permissionanswers.h"
#include "browser/popupwindow.h"
#include "dialogs/qtdialogs.h"
#include "engine/desktopnotifications.h"
#include "engine/engineenvironment.h"
#include "engine/enginewebview.h"
#include "engine/makersite.h"
#include "engine/webprofile.h"
#include "enginepure/enginedefaults.h"
#include "launch/caretblinktimeout.h"
#include "settings/inisettingsstore.h"
#include "shell/builtintoolbarcompanion.h"
#include "shell/desktopshell.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QScreen>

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

/// What BrowserApplication builds and owns, in the order it is built.
class BrowserApplication::Parts
{
    Q_DECLARE_TR_FUNCTIONS(BrowserApplication)

public:
    Parts();
    ~Parts();

    frmBrowser *showMainWindow(const Launch &launch);
    void openLaunch(const Launch &launch);

    frmBrowser *makeMainWindow();
    EngineWebView *makeView(QtDialogs *dialogs);
    EngineWebView *openRequestedWindow(EngineWebView *opener, EngineWebView::WindowKind kind, const QRect &geometry);

    IniSettingsStore m_store;
    WebProfile m_profile;
    /// Over no window: the program's own notices, which concern every window.
    QtDialogs m_programDialogs;
    BuiltinToolbarCompanion m_companion;
    DesktopShell m_shell;
    AboutWindow m_about;
    PermissionAnswers m_permissionAnswers;
    BrowserWindows m_windows;
    bool m_started = false;
    QList<Launch> m_pendingLaunches; ///< Handed over during the start-up.
    std::unique_ptr<CaretBlinkTimeout> m_caretBlink; ///< One of the engine defaults.
};

void BrowserApplication::prepareEngine(int &argc, char *argv[])
{
    EngineEnvironment::prepare(argc, argv);
}

BrowserApplication::BrowserApplication()
    : d(std::make_unique<Parts>())
{
}

BrowserApplication::~BrowserApplication() = default;

frmBrowser *BrowserApplication::showMainWindow(const Launch &launch)
{
    return d->showMainWindow(launch);
}

void BrowserApplication::openLaunch(const Launch &launch)
{
    d->openLaunch(launch);
}

BrowserWindows &BrowserApplication::windows()
{
    return d->m_windows;
}

BrowserApplication::Parts::Parts()
    : m_store(IniSettingsStore::defaultFilePath())
    , m_profile(WebProfile::userFolders())
    , m_about(&m_shell)
    , m_windows([this] { return makeMainWindow(); })
{
    if (EngineDefaults::enabled())
        m_caretBlink = std::make_unique<CaretBlinkTimeout>();
    // The pages every view shows; the favourites page lists the shell's folder.
    MakerSite::install(&m_profile, &m_shell);
    // Notifications of the pages the user allowed reach the desktop.
    DesktopNotifications::install(m_profile.profile());
    // The store tells once when it cannot keep what the user sets.
    QObject::connect(&m_store, &SettingsStore::problemOccurred, &m_store, [this](const QString &message) {
        m_programDialogs.messageBox(message, tr("Brawlscope"));
    });
}

BrowserApplication::Parts::~Parts() = default;

frmBrowser *BrowserApplication::Parts::showMainWindow(const Launch &launch)
{
    m_started = true;
    const QList<frmBrowser *> opened = m_windows.open(launch.targets());
    for (const Launch &later : std::exchange(m_pendingLaunches, {}))
        openLaunch(later);
    return opened.constFirst();
}

void BrowserApplication::Parts::openLaunch(const Launch &launch)
{
    if (!m_started) {
        m_pendingLaunches.append(launch);
        return;
    }
    m_windows.open(launch.targets());
}

frmBrowser *BrowserApplication::Parts::makeMainWindow()
{
    auto *dialogs = new QtDialogs;
    EngineWebView *view = makeView(dialogs);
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
    auto *window = new frmBrowser({view, &m_store, dialogs, &m_companion, &m_shell, &m_windows}, &m_about,
                                  &m_permissionAnswers);
    dialogs->setWindow(window);
    return window;
}

EngineWebView *BrowserApplication::Parts::makeView(QtDialogs *dialogs)
{
    auto *view = new EngineWebView(&m_profile, dialogs);
    view->setWindowFactory(
        [this](EngineWebView *opener, EngineWebView::WindowKind kind, const QRect &geometry) {
            return openRequestedWindow(opener, kind, geometry);
        });
    return view;
}

EngineWebView *BrowserApplication::Parts::openRequestedWindow(EngineWebView *openerView,
                                                              EngineWebView::WindowKind kind, const QRect &geometry)
{
    if (kind == EngineWebView::WindowKind::Main)
        return qobject_cast<EngineWebView *>(m_windows.openForPage()->controls().WebBrowser1);

    // A pop-up has dialogs of its own: its page's questions come up over it,
    // which may lie apart from its opener, and it may outlive its opener.
    auto *dialogs = new QtDialogs;
    EngineWebView *view = makeView(dialogs);
    auto *popup = new PopupWindow(view, &m_permissionAnswers);
    dialogs->setWindow(popup);
    const QWidget *opener = openerView->window();
    // The page asks for the size of its own area; the address line comes on top.
    QSize size = geometry.isEmpty() ? DefaultPopupSize : geometry.size();
    size.rheight() += popup->addressLine()->sizeHint().height();
    if (const QScreen *screen = opener->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    popup->resize(size);
    // Over the middle of the window that opened it, as sign-in pages expect.
    popup->move(opener->geometry().center() - popup->rect().center());
    m_windows.showPopup(popup);
    return view;
}

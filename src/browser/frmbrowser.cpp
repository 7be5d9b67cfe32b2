#include "browser/frmbrowser.h"

#include "browser/aboutwindow.h"
#include "browser/addressbox.h"
#include "browser/addressboxedit.h"
#include "browser/browserkeys.h"
#include "browser/browserlog.h"
#include "browser/clientlayout.h"
#include "browser/colourcommands.h"
#include "browser/documentcommands.h"
#include "browser/enterpressesbutton.h"
#include "browser/favouriteslots.h"
#include "browser/homepage.h"
#include "browser/pagebar.h"
#include "browser/pagefullscreen.h"
#include "browser/pagepermissions.h"
#include "browser/permissionanswers.h"
#include "browser/pageevents.h"
#include "browser/sitetabs.h"
#include "browser/statusclock.h"
#include "browser/systemfavourites.h"
#include "browser/taborder.h"
#include "browser/toolbarcommands.h"
#include "browser/unresponsivepage.h"
#include "browser/untrustedpage.h"
#include "browser/windowunload.h"
#include "geometry/centredwindow.h"
#include "geometry/twips.h"
#include "ports/toolbarcompanion.h"
#include "ports/webview.h"
#include "search/defaultbutton.h"
#include "search/enginemenu.h"
#include "search/searchbox.h"
#include "search/searchlineedit.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr int ClientWidth = 17160;
constexpr int ClientHeight = 12030;
/// The longest text the address and search boxes take: as long as the
/// longest address the engine loads. A line edit's own limit would cut a
/// pasted address or keyword short without a word.
constexpr int LongestText = 2 * 1024 * 1024;

template <typename Widget>
Widget *place(Widget *widget, const char *name, QRect twipsRect)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(twipsRect);
    return widget;
}

/// A control that shows no text of its own is named for what it is; one
/// that shows text is named by that text, so its name never goes stale.
template <typename Widget>
Widget *place(Widget *widget, const char *name, const QString &accessibleName, QRect twipsRect)
{
    widget->setAccessibleName(accessibleName);
    return place(widget, name, twipsRect);
}

QFont labelFont()
{
    // The labels' design font is narrow; Liberation Sans keeps its metrics
    // where the original is not installed. The substitution holds for the
    // whole program: it is made once, by the first window.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

} // namespace

frmBrowser::frmBrowser(const BrowserPorts &ports, AboutWindow *about, PermissionAnswers *permissionAnswers,
                       QWidget *parent)
    : QMainWindow(parent)
    , m_ports(ports)
    , m_menus(menuBar())
    , m_ownAbout(about ? nullptr : std::make_unique<AboutWindow>(ports.shell))
    , m_about(about ? about : m_ownAbout.get())
    , m_ownPermissionAnswers(permissionAnswers ? nullptr : std::make_unique<PermissionAnswers>())
{
    if (!permissionAnswers)
        permissionAnswers = m_ownPermissionAnswers.get();
    setObjectName(QStringLiteral("frmBrowser"));
    // The window's accessible name is its caption, which follows the page.
    setWindowTitle(tr("Brawlscope"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brawlscope.svg")));

    buildControls();
    const BrowserControls &c = m_controls;
    WebView *view = c.WebBrowser1;
    auto *addressEdit = new AddressBoxEdit(c.Combo1, this);
    new PageEvents(c, addressEdit, this, this);
    m_siteTabs = new SiteTabs(c.TabStrip1, view, m_menus, this);
    m_engineMenu = new EngineMenu(m_ports.store, c.Label1, m_menus, this);
    m_homePage = new HomePage(m_siteTabs, m_menus, m_ports.store, m_ports.dialogs, this);
    // Surf holds the default-button role until the search box is used.
    m_defaultButton = std::make_unique<DefaultButton>(QList<QPushButton *>{c.Command1, c.Command2});
    m_defaultButton->give(c.Command2);
    m_addressBox = new AddressBox(c.Combo1, c.Command2, m_defaultButton.get(), addressEdit, view, m_ports.store,
                                  m_ports.dialogs, this);
    m_searchBox = new SearchBox(c.Text1, c.Command1, m_defaultButton.get(), view, m_ports.store, this);
    m_favourites = new FavouriteSlots(c.Toolbar1, m_menus, view, m_ports.store, m_ports.dialogs, this);
    new ToolbarCommands(c.Toolbar1, view, m_ports.dialogs, m_homePage, m_favourites, this);
    new SystemFavourites(m_menus, c.Combo1, view, m_ports.dialogs, m_ports.shell, this);
    m_colours = new ColourCommands(c.Combo1, c.Text1, m_menus, m_ports.store, m_ports.dialogs, this);
    new DocumentCommands(m_menus, view, m_ports.dialogs, this);
    m_unload = new WindowUnload(this, m_menus, m_ports.companion, m_ports.windows, m_about, this);
    m_keys = new BrowserKeys(this, c, m_menus, this);
    connect(m_keys, &BrowserKeys::newWindowRequested, this, &frmBrowser::newWindowRequested);
    // A page closes the window only when a page opened it (the view knows).
    connect(view, &WebView::closeRequested, this, &QWidget::close);
    new UnresponsivePage(view, m_pageBar, this);
    new UntrustedPage(view, m_pageBar, this);
    auto *clientLayout = new ClientLayout(centralWidget(), c, this);
    m_pageFullScreen = new PageFullScreen(this, clientLayout, view, this);
    connect(m_keys, &BrowserKeys::fullScreenRequested, m_pageFullScreen, &PageFullScreen::toggle);
    new PagePermissions(view, m_pageBar, permissionAnswers, this);
    // The load centres the window 85 twips above the middle of the screen.
    m_centring = new CentredWindow(this, 85.0 / Twips::PerPixel);
    m_clock = new StatusClock(c.Timer3, c.panel(3), this);
    connect(m_menus.action(QStringLiteral("mnuaboutbrawlscope")), &QAction::triggered, this,
            &frmBrowser::mnuaboutbrawlscope_Click);

    // The page area is first in the design's keyboard order: the window
    // starts with the page focused (the window's activation gives the focus
    // back to it), so that keys typed at once go to the page, never into
    // the search box's hint, and Surf keeps the default role.
    view->setFocus(Qt::OtherFocusReason);

    // The client area below the menu bar, status bar included.
    centralWidget()->resize(Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));
    resize(centralWidget()->width(), centralWidget()->height() + menuBar()->sizeHint().height());
}

frmBrowser::~frmBrowser() = default;

frmAbout *frmBrowser::aboutWindow() const
{
    return m_about->window();
}

void frmBrowser::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    BrowserControls &c = m_controls;

    c.UCmoreToolbar = place(new QToolBar(client), "UCmoreToolbar", tr("Companion toolbar"),
                            Twips::rect(0, 1560, 19200, 390));
    c.UCmoreToolbar->setMovable(false);
    // The companion attaches to the toolbar's first child window.
    auto *companionHost = new QWidget(c.UCmoreToolbar);
    companionHost->setObjectName(QStringLiteral("UCmoreToolbarClient"));
    c.UCmoreToolbar->addWidget(companionHost);
    c.UCmoreToolbar->hide();

    c.Toolbar1 = buildNavigationToolbar(client);
    c.Toolbar1->setGeometry(Twips::rect(0, 0, ClientWidth, ClientLayout::ToolbarHeight));
    applyImageList(c.Toolbar1, m_imageList);
    c.ImageList1 = &m_imageList;

    c.Command2 = place(new QPushButton(tr("Surf"), client), "Command2", Twips::rect(11160, 720, 735, 375));
    c.Command1 = place(new QPushButton(tr("Search"), client), "Command1", Twips::rect(4680, 720, 1215, 375));
    c.Text1 = place(new SearchLineEdit(tr("Enter your search keyword here"), client), "Text1",
                    tr("Search keyword"), Twips::rect(2160, 720, 2415, 315));
    c.Text1->setMaxLength(LongestText);
    // Setting the length put the cursor at the end: the hint shows from its start.
    c.Text1->setCursorPosition(0);

    c.Timer3 = new QTimer(this);
    c.Timer3->setObjectName(QStringLiteral("Timer3"));
    c.Timer3->setInterval(500);

    c.StatusBar1 = place(new QStatusBar(client), "StatusBar1", tr("Status"),
                         Twips::rect(0, ClientHeight - ClientLayout::StatusBarHeight, ClientWidth,
                                     ClientLayout::StatusBarHeight));
    c.StatusBar1->setSizeGripEnabled(false);
    static const int panelWidths[] = {1440, 9440, 1440};
    static const char *const panelPurposes[] = {QT_TR_NOOP("Load state"), QT_TR_NOOP("Status text"),
                                                QT_TR_NOOP("Clock")};
    for (int i = 0; i < 3; ++i) {
        auto *panel = new QLabel(c.StatusBar1);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setAccessibleDescription(tr(panelPurposes[i]));
        panel->setFixedWidth(Twips::toPixels(panelWidths[i]));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        c.StatusBar1->addWidget(panel);
        c.panels[i] = panel;
    }
    // Adding a panel lays the bar out; the panels then keep that size. A new
    // text (the clock's, every second) so repaints its panel alone instead of
    // laying out and repainting the whole bar.
    for (QLabel *panel : c.panels)
        panel->setFixedHeight(panel->height());

    c.Combo1 = place(new AddressCombo(client), "Combo1", tr("Location"),
                     Twips::rect(6960, 720, 4095, 315));
    c.Combo1->lineEdit()->setMaxLength(LongestText);
    // The line edit takes the focus for the box, so it carries the box's name.
    c.Combo1->lineEdit()->setAccessibleName(c.Combo1->accessibleName());

    c.Picture1 = place(new QWidget(client), "Picture1", tr("Page area"),
                       Twips::rect(0, 1980, 8355, 7335));
    c.WebBrowser1 = m_ports.webView;
    c.WebBrowser1->setParent(c.Picture1);
    place(c.WebBrowser1, "WebBrowser1", tr("Page"), Twips::rect(0, 0, 8175, 9600));
    m_pageBar = new PageBar(c.WebBrowser1);

    c.TabStrip1 = place(new QTabBar(client), "TabStrip1", tr("Sites"),
                        Twips::rect(0, 1200, 6675, 375));
    c.TabStrip1->setExpanding(false);
    c.TabStrip1->setDrawBase(false);
    c.TabStrip1->addTab(QString());

    const QFont font = labelFont();
    c.Label2 = place(new QLabel(tr("Location:"), client), "Label2", Twips::rect(6000, 720, 1095, 255));
    c.Label2->setFont(font);
    c.Label2->setBuddy(c.Combo1);
    c.Label1 = place(new QLabel(tr("Search the Internet:"), client), "Label1",
                     Twips::rect(120, 720, 2055, 255));
    c.Label1->setAccessibleDescription(tr("The search engine in use"));
    c.Label1->setFont(font);
    c.Label1->setBuddy(c.Text1);
    c.Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Keyboard order of the controls that take the focus, the toolbar's
    // buttons last; Enter presses a focused button, as Space does. The page
    // bar takes its turn before the page while it asks something.
    QList<QWidget *> order{c.Text1, c.Command1, c.Combo1, c.Command2, m_pageBar, c.WebBrowser1, c.TabStrip1};
    auto *enter = new EnterPressesButton(this);
    enter->watch(c.Command1);
    enter->watch(c.Command2);
    for (QAction *action : c.Toolbar1->actions()) {
        auto *button = qobject_cast<QAbstractButton *>(c.Toolbar1->widgetForAction(action));
        if (button && (button->focusPolicy() & Qt::TabFocus)) {
            order.append(button);
            enter->watch(button);
        }
    }
    m_tabOrder = std::make_unique<TabOrder>(order);
}

bool frmBrowser::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab from every control, and the page handing the focus
    // on past its first or last link, end up here.
    return m_tabOrder->moveFocus(next) || QMainWindow::focusNextPrevChild(next);
}

void frmBrowser::showEvent(QShowEvent *event)
{
    // Showing the window loads it first, once. Being shown also makes it
    // the active window: the first activation follows at once rather than
    // waiting for a window manager that may never grant the focus (none
    // under a bare X server, focus-stealing prevention under others).
    if (!m_loaded) {
        Form_Load();
        QMetaObject::invokeMethod(this, &frmBrowser::Form_Activate, Qt::QueuedConnection);
    }
    QMainWindow::showEvent(event);
}

void frmBrowser::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        m_about->follow(m_controls.WebBrowser1);
        Form_Activate();
    }
    QMainWindow::changeEvent(event);
}

void frmBrowser::Form_Load()
{
    // Each concern restores its own state, in this order; nothing is
    // written and nothing is navigated.
    if (m_loaded)
        return;
    m_loaded = true;
    attachCompanion();
    m_engineMenu->restore();
    m_favourites->restoreTooltips();
    m_searchBox->restoreTooltip();
    m_colours->restore();
    // The toolbar has had the image list's pictures since it was built.
    m_firstActivation = true;
    m_siteTabs->fillTabs(m_homePage->address());
    m_centring->centre();
    m_addressBox->restoreHistory();
    m_clock->start();
}

void frmBrowser::attachCompanion()
{
    m_controls.UCmoreToolbar->show();
    // Qt's child widgets have no native window of their own: the toolbar is
    // drawn in the main window, whose native window the companion gets.
    m_ports.companion->attachToolbar(m_controls.UCmoreToolbar->window()->winId(),
                                     m_controls.WebBrowser1->application());
    m_ports.companion->setToolbarFlag(1);
}

void frmBrowser::closeEvent(QCloseEvent *event)
{
    // The main window never refuses to close; closing the last one ends the
    // program.
    event->accept();
    m_unload->Form_Unload();
}

void frmBrowser::mnuaboutbrawlscope_Click()
{
    m_about->show(m_controls.WebBrowser1);
}

void frmBrowser::Form_Activate()
{
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    if (!m_firstTarget) {
        m_siteTabs->selectTab(0);
        return;
    }
    if (!m_firstTarget->isEmpty() && !m_controls.WebBrowser1->navigate(*m_firstTarget))
        qCWarning(lcBrowser, "the view refused %s", qUtf8Printable(*m_firstTarget));
}

void frmBrowser::openFirst(const QString &target)
{
    m_firstTarget = target;
}

void frmBrowser::keepFirstPage()
{
    m_firstTarget = QString();
}

/*
 * Checks the main window as built and as it reacts to its web view. Menus, toolbar buttons and
 * control places are flattened into text rows and compared with the expected tables through
 * compareRows. Accessibility and page-event tests emit a fake view's signals, then read back the
 * caption, the address box and the status panels. Most tests build the window through a fixture's
 * create or show. pageEventWrites instead constructs the window directly around a view that
 * numbers its reads.
 */
#include "browser/sitetabs.h"
#include "comparerows.h"
#include "expectedwindow.h"
#include "geometry/twips.h"
#include "search/enginecatalogue.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

/// The menu tree as built, flattened in display order in the form of ExpectedMenuTree.
QStringList flattenMenus(const QWidget *owner, int level)
{
    QStringList rows;
    for (QAction *action : owner->actions()) {
        // A separator is a line: one drawn with text would show that text beside it.
        const QString caption = !action->isSeparator() ? action->text()
            : action->text().isEmpty()                 ? QStringLiteral("-")
                                                       : QStringLiteral("separator with text ") + action->text();
        // Each row is level|objectName|caption|visible. For example, a top-level menu with one
        // item gives a level 1 row and then a level 2 row for the item, before the next top-level
        // entry.
        rows.append(QStringLiteral("%1|%2|%3|%4").arg(level).arg(action->objectName(), caption).arg(action->isVisible()));
        // Recursing right after the parent's row keeps each submenu's items directly below it, one
        // level deeper, which gives display order depth first.
        if (action->menu())
            rows += flattenMenus(action->menu(), level + 1);
    }
    return rows;
}

/// Rows of the window's six event writes are checked against reads that
/// number themselves, so the order of the writes shows in what they wrote.
class SequencedView : public FakeWebView
{
public:
    QString locationURL() const override { return QStringLiteral("u%1").arg(++reads); }
    QString locationName() const override { return QStringLiteral("n%1").arg(++reads); }
    // One counter is shared by both getters, so reads are numbered in call order whichever kind
    // comes first. It is mutable because the overridden getters are const.
    mutable int reads = 0;
};

} // namespace

class tst_MainWindow : public QObject
{
    Q_OBJECT

private slots:
    void menuTree();
    void menuBarCommandsHaveNoSubmenu();
    void everyNameTheHandlersUseIsInTheTree();
    void toolbarButtons();
    void initialState();
    void controlsAtDesignPlaces();
    void everythingHasAnAccessibleName();
    void screenReaderHearsWhatIsShown();
    void pageEventWrites_data();
    void pageEventWrites();
    void statusTextIsShownUnchanged();
    void newPanelTextLeavesTheBarAlone();
};

void tst_MainWindow::menuTree()
{
    WindowFixture fixture;
    // The whole tree must match row for row: order, object names, captions and visibility.
    compareRows(flattenMenus(fixture.create().menuBar(), 1), rowsOf(ExpectedMenuTree));
}

void tst_MainWindow::menuBarCommandsHaveNoSubmenu()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.create();
    const QList<QAction *> bar = window.menuBar()->actions();
    // These two commands sit directly on the menu bar. They must be enabled actions with no
    // submenu, so choosing them runs a command instead of opening a menu.
    for (const char *name : {"nflcom", "mnupride"}) {
        QAction *command = window.menus().action(QLatin1String(name));
        QVERIFY(command);
        QVERIFY(bar.contains(command));
        QVERIFY(!command->menu());
        QVERIFY(command->isEnabled());
    }
    // Shown and enabled, but with nothing behind it.
    QAction *properties = window.menus().action(QStringLiteral("mnuinternetproperties"));
    QVERIFY(properties->isVisible() && properties->isEnabled());
    QVERIFY(!properties->isCheckable());
}

void tst_MainWindow::everyNameTheHandlersUseIsInTheTree()
{
    QStringList names;
    // Each engine's menu item and start check is collected; either may be null and is then
    // skipped.
    for (const EngineEntry &entry : engineCatalogue()) {
        for (const char *name : {entry.menuItem, entry.startCheck}) {
            if (name)
                names.append(QLatin1String(name));
        }
    }
    for (const SiteTarget &command : SiteTabs::commands())
        names.append(QLatin1String(command.name));
    for (const MenuItem &row : MenuTree::rows()) {
        if (row.flag == MenuItem::Hidden)
            names.append(QLatin1String(row.name));
    }
    // Both favourite items for each of the ten slots, mnuN and mnufN, are looked up by the
    // handlers.
    for (int slot = 1; slot <= 10; ++slot)
        names << QStringLiteral("mnu%1").arg(slot) << QStringLiteral("mnuf%1").arg(slot);
    names << QStringLiteral("mnusetmypage");

    WindowFixture fixture;
    const MenuTree &menus = fixture.create().menus();
    // std::as_const keeps the range loop from detaching the list.
    for (const QString &name : std::as_const(names))
        QVERIFY2(menus.contains(name), qPrintable(name));
}

void tst_MainWindow::toolbarButtons()
{
    WindowFixture fixture;
    QStringList built;
    for (const QAction *button : fixture.create().controls().Toolbar1->actions()) {
        // A separator becomes "-" so that its position is compared along with the buttons.
        if (button->isSeparator()) {
            built.append(QStringLiteral("-"));
            continue;
        }
        built.append(QStringList{button->objectName(), button->toolTip(), button->text()}.join(QLatin1Char('|')));
        // Each real button must have an icon and carry no data value; the object name is the
        // failure message.
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        QVERIFY2(button->data().toString().isEmpty(), qPrintable(button->objectName()));
    }
    compareRows(built, rowsOf(ExpectedToolbar));
}

void tst_MainWindow::initialState()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.create();
    const BrowserControls &c = window.controls();
    QCOMPARE(window.windowTitle(), QStringLiteral("Brawlscope"));
    QVERIFY(!window.windowIcon().isNull());
    QVERIFY(c.Command2->isDefault());
    QVERIFY(!c.Command1->isDefault());
    QCOMPARE(c.Command2->text(), QStringLiteral("Surf"));
    QCOMPARE(c.Command1->text(), QStringLiteral("Search"));
    QCOMPARE(c.Text1->text(), QStringLiteral("Enter your search keyword here"));
    QCOMPARE(c.Label1->text(), QStringLiteral("Search the Internet:"));
    QCOMPARE(c.Label2->text(), QStringLiteral("Location:"));
    QCOMPARE(c.Combo1->currentText(), QString());
    QCOMPARE(c.Combo1->count(), 0);
    QVERIFY(c.Combo1->isEditable());
    QCOMPARE(c.TabStrip1->count(), 1);
    QCOMPARE(c.TabStrip1->tabText(0), QString());
    for (int panel = 1; panel <= 3; ++panel)
        QCOMPARE(c.panel(panel)->text(), QString());
    // The panel's design width, 9440 twips, is converted by the same Twips::toPixels used for
    // every other design size.
    QCOMPARE(c.panel(2)->width(), Twips::toPixels(9440));
    QVERIFY(c.UCmoreToolbar->isHidden());
    // The 500 ms interval gives the twice-a-second clock writes that newPanelTextLeavesTheBarAlone
    // measures.
    QCOMPARE(c.Timer3->interval(), 500);
    QCOMPARE(c.ImageList1->count(), 15);
    QVERIFY(fixture.view->calls.isEmpty()); // building the window loads no page
    const QSize client = window.centralWidget()->size();
    // The client area must equal the design size of 17160 by 12030 twips after conversion.
    QCOMPARE(client, QSize(Twips::toPixels(17160), Twips::toPixels(12030)));
}

void tst_MainWindow::controlsAtDesignPlaces()
{
    // Picture1, the web view and the tab strip start at their design places;
    // the layout then stretches them to the window ("*").
    const auto row = [](const QString &name, int x, int y, const QString &width, const QString &height) {
        return QStringLiteral("%1 at %2,%3 size %4x%5").arg(name).arg(x).arg(y).arg(width, height);
    };
    // A negative design size marks a dimension the layout stretches. It prints as "*", so a width
    // of -1 yields "size *x" followed by the converted height.
    const auto designed = [](int twips) {
        return twips < 0 ? QStringLiteral("*") : QString::number(Twips::toPixels(twips));
    };
    WindowFixture fixture;
    const frmBrowser &window = fixture.create();
    QStringList built;
    QStringList expected;
    for (const ExpectedPlace &place : ExpectedPlaces) {
        const QString name = QLatin1String(place.name);
        expected.append(row(name, Twips::toPixels(place.x), Twips::toPixels(place.y), designed(place.width),
                            designed(place.height)));
        // findChild matches on objectName, so each design entry's name must equal its widget's
        // object name.
        const auto *control = window.findChild<QWidget *>(name);
        QVERIFY2(control, qPrintable(name));
        // The built row prints "*" under the same condition, so a stretched dimension never
        // differs; x and y are still compared exactly.
        built.append(row(name, control->x(), control->y(),
                         place.width < 0 ? QStringLiteral("*") : QString::number(control->width()),
                         place.height < 0 ? QStringLiteral("*") : QString::number(control->height())));
    }
    compareRows(built, expected);
}

void tst_MainWindow::everythingHasAnAccessibleName()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.create();
    window.Form_Load(); // the tab strip is named by its current tab, captioned by the load
    const BrowserControls &c = window.controls();
    const auto says = [](QWidget *widget, QAccessible::Text text) {
        // Text is read through the accessibility interface, as a screen reader gets it, not from
        // the widget's own properties.
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    };
    // An empty status panel says nothing, but tells what it is for.
    const QList<QWidget *> controls = {c.UCmoreToolbar, c.Toolbar1, c.Command2, c.Command1, c.Text1,
                                       c.StatusBar1, c.panel(1), c.panel(2), c.panel(3), c.Combo1,
                                       c.Picture1, c.WebBrowser1, c.TabStrip1, c.Label2, c.Label1};
    for (QWidget *control : controls) {
        // Name and Description are joined before trimming, so a control passes when either says
        // something.
        QVERIFY2(!QString(says(control, QAccessible::Name) + says(control, QAccessible::Description)).trimmed().isEmpty(),
                 qPrintable(control->objectName()));
    }
    for (QAction *button : c.Toolbar1->actions()) {
        if (!button->isSeparator())
            QVERIFY2(!says(c.Toolbar1->widgetForAction(button), QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(button->objectName()));
    }
    for (QAction *item : window.menuBar()->findChildren<QAction *>()) {
        if (!item->isSeparator() && !item->objectName().isEmpty())
            QVERIFY2(!item->text().remove(QLatin1Char('&')).trimmed().isEmpty(), qPrintable(item->objectName()));
    }
}

void tst_MainWindow::screenReaderHearsWhatIsShown()
{
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    const auto says = [](QWidget *widget) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        return QStringList{accessible->text(QAccessible::Name), accessible->text(QAccessible::Description)};
    };
    // Toolbar action 16 is favourite button 3, as its expected name and description show.
    QWidget *button3 = c.Toolbar1->widgetForAction(toolbarButton(c.Toolbar1, 16));
    const QString invitation = QStringLiteral("Click here to add current website to favorite #3");
    QCOMPARE(says(fixture.window.get()).constFirst(), QStringLiteral("Brawlscope"));
    QCOMPARE(says(c.Label1), (QStringList{"Search Google:", "The search engine in use"}));
    QCOMPARE(says(c.panel(1)), (QStringList{"", "Load state"}));
    QCOMPARE(says(button3), (QStringList{"Favourite button 3", invitation}));

    fixture.view->url = QStringLiteral("http://www.sherdog.com/");
    fixture.view->name = QStringLiteral("Sherdog");
    // These steps change, in turn, panel 1's load state, the caption and panel 2, the engine in
    // Label1, and favourite 3's tooltip. The wait below also lets the clock timer run through the
    // event loop.
    emit fixture.view->downloadBegin();
    emit fixture.view->navigateComplete2(QString());
    fixture.choose(QStringLiteral("mnulycos"));
    fixture.dialogs.inputAnswers.enqueue(QStringLiteral("http://www.ufc.tv"));
    fixture.choose(QStringLiteral("mnu3"));
    QTRY_VERIFY(!c.panel(3)->text().isEmpty()); // the clock's first tick

    QCOMPARE(says(fixture.window.get()).constFirst(), QStringLiteral("Brawlscope - Sherdog"));
    QCOMPARE(says(c.Label1), (QStringList{"Search Lycos:", "The search engine in use"}));
    QCOMPARE(says(c.panel(1)), (QStringList{"Getting Page...", "Load state"}));
    QCOMPARE(says(c.panel(2)), (QStringList{"http://www.sherdog.com/", "Status text"}));
    // The clock's text changes every tick, so the expected Name is taken from the panel itself.
    QCOMPARE(says(c.panel(3)), (QStringList{c.panel(3)->text(), "Clock"}));
    QCOMPARE(says(button3), (QStringList{"Favourite button 3", "http://www.ufc.tv"}));
}

void tst_MainWindow::pageEventWrites_data()
{
    // Reads are numbered across address (u) and name (n), so each display
    // shows which read, and therefore which write, came when.
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("panel1");
    QTest::addColumn<QString>("panel2");
    const QString initial = QStringLiteral("Brawlscope");
    QTest::newRow("StatusTextChange") << "status" << initial << "" << "" << "hovered link";
    // Only the address box reads, so it shows u1, the first numbered read.
    QTest::newRow("CommandStateChange") << "command" << initial << "u1" << "" << "";
    QTest::newRow("DownloadBegin") << "begin" << initial << "" << "Getting Page..." << "Brawlscope is sending packets...";
    // DownloadComplete reads the address once, into panel 2.
    QTest::newRow("DownloadComplete") << "complete" << initial << "" << "Got it" << "u1";
    // The caption reads the name first (n1), then panel 2 reads the address (u2), then the address
    // box reads it again (u3).
    QTest::newRow("NavigateComplete2") << "navigate" << "Brawlscope - n1" << "u3" << "" << "u2";
    // Here the address is read first into the box (u1), then the name into the caption (n2).
    QTest::newRow("DocumentComplete") << "document" << "Brawlscope - n2" << "u1" << "" << "";
    // A title a script sets must not overwrite what the user types.
    QTest::newRow("TitleChange: caption only") << "title" << "Brawlscope - n1" << "typing" << "" << "";
}

void tst_MainWindow::pageEventWrites()
{
    QFETCH(QString, event);
    QFETCH(QString, caption);
    QFETCH(QString, address);
    QFETCH(QString, panel1);
    QFETCH(QString, panel2);
    WindowFixture fixture;
    // The window is built around the sequenced view directly, so the event's reads are numbered
    // from 1.
    auto *view = new SequencedView;
    frmBrowser window({view, &fixture.store, &fixture.dialogs, &fixture.companion, &fixture.shell});
    const BrowserControls &c = window.controls();
    // Panel 3 is preset so that every row also checks that no page event writes to the clock
    // panel.
    c.panel(3)->setText(QStringLiteral("clock"));
    if (event == QLatin1String("title"))
        c.Combo1->setEditText(QStringLiteral("typing"));

    if (event == QLatin1String("status"))
        emit view->statusTextChange(QStringLiteral("hovered link"));
    else if (event == QLatin1String("command"))
        emit view->commandStateChange(WebView::NavigateBack, true);
    else if (event == QLatin1String("begin"))
        emit view->downloadBegin();
    else if (event == QLatin1String("complete"))
        emit view->downloadComplete();
    else if (event == QLatin1String("navigate"))
        emit view->navigateComplete2(QStringLiteral("ignored"));
    else if (event == QLatin1String("title"))
        emit view->titleChange(QStringLiteral("ignored"));
    else
        emit view->documentComplete(QStringLiteral("ignored"));

    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(c.Combo1->currentText(), address);
    QCOMPARE(c.panel(1)->text(), panel1);
    QCOMPARE(c.panel(2)->text(), panel2);
    QCOMPARE(c.panel(3)->text(), QStringLiteral("clock"));
}

void tst_MainWindow::statusTextIsShownUnchanged()
{
    WindowFixture fixture;
    frmBrowser &window = fixture.create();
    const BrowserControls &c = window.controls();
    // The address box and panel 2 show the page's address and name exactly,
    // however odd; an empty status text empties the panel.
    fixture.view->url = QStringLiteral(" http://a/?q=1&b=[*] ");
    fixture.view->name = QStringLiteral("Title [*] with marker");
    emit fixture.view->navigateComplete2(QString());
    QCOMPARE(c.Combo1->currentText(), fixture.view->url);
    QCOMPARE(c.panel(2)->text(), fixture.view->url);
    // Qt treats [*] in a window title as the modified-state placeholder and [*][*] as a literal
    // [*]. Collapsing the doubled form lets the comparison pass whether or not the caption escaped
    // it.
    QCOMPARE(window.windowTitle().replace(QLatin1String("[*][*]"), QLatin1String("[*]")),
             QStringLiteral("Brawlscope - Title [*] with marker"));
    emit fixture.view->statusTextChange(QString());
    QCOMPARE(c.panel(2)->text(), QString());
}

namespace {

/// Counts the layout requests a widget receives.
class LayoutRequests : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The bool adds one for each LayoutRequest, and every event is passed on unfiltered.
        count += event->type() == QEvent::LayoutRequest;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void tst_MainWindow::newPanelTextLeavesTheBarAlone()
{
    // The clock writes twice a second: its panel repaints, but the bar is
    // neither laid out nor repainted, and no panel moves.
    WindowFixture fixture;
    // show() is needed so that the panels have real laid-out geometry.
    const BrowserControls &c = fixture.show().controls();
    QList<QRect> placed;
    for (int n = 1; n <= 3; ++n) {
        // Each panel must lie inside the bar and be taller than one line of its font. The
        // geometries are kept for the final comparison.
        QVERIFY(c.StatusBar1->rect().contains(c.panel(n)->geometry()));
        QVERIFY(c.panel(n)->height() > c.panel(n)->fontMetrics().height());
        placed.append(c.panel(n)->geometry());
    }
    // Layout requests still posted from showing are flushed first, so the filter counts only those
    // caused by the new texts.
    QCoreApplication::sendPostedEvents();
    LayoutRequests requests;
    c.StatusBar1->installEventFilter(&requests);

    // A text longer than any clock reading checks that even growth in a panel's text triggers no
    // relayout.
    c.panel(3)->setText(QStringLiteral("23:59:59 PM and then some"));
    c.panel(1)->setText(QStringLiteral("Done"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(requests.count, 0);
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(c.panel(n)->geometry(), placed.at(n - 1));
}

QTEST_MAIN(tst_MainWindow)
#include "tst_mainwindow.moc"

/*
 * Checks the browser window's shortcut keys, find bar and page zoom against a fixture whose view,
 * dialogs and companion record what they are asked as strings. Each test builds a fresh
 * HandlerFixture and sets the focus or the fake view's state. It then sends keys or emits the fake
 * view's signals and compares the recorded call lists, the focus and the status panel with
 * expected values. The data-driven key test expands one table over three starting controls, so
 * each key is checked from the page, the address box and the search box. main picks the platform
 * plugin before the QApplication is built.
 */
#include "browser/browserkeys.h"
#include "browser/findbar.h"
#include "browser/homepage.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Put into the address and search boxes so that a test can tell whether a key selected the whole
// text of that box.
const QString Address = QStringLiteral("http://www.sherdog.com/events/");
const QString Keyword = QStringLiteral("heavyweights");

/// Whether the control named name, or a child of it, has the focus.
bool holdsFocus(const frmBrowser &window, const QString &name)
{
    // findChild searches all descendants by object name and gives null for an unknown name, which
    // makes the check fail. isAncestorOf also accepts the focus on an inner widget, such as the
    // line edit inside the editable combo box.
    const QWidget *control = window.findChild<QWidget *>(name);
    const QWidget *focus = QApplication::focusWidget();
    return control && focus && (control == focus || control->isAncestorOf(focus));
}

} // namespace

/// The browser keys, the find bar and the page zoom on fake ports.
class tst_BrowserKeys : public QObject
{
    Q_OBJECT

private slots:
    void keysRunTheirCommandsWhereverTheFocusIs_data();
    void keysRunTheirCommandsWhereverTheFocusIs();
    void windowKeysWorkWhereverTheFocusIs_data();
    void windowKeysWorkWhereverTheFocusIs();
    void findBarFindsCountsAndClosesByKeyboard();
    void findBarOpensFromThePagesContextMenu();
    void findBarAndItsControlsAreNamed();
    void zoomKeysStepAndAnnounce_data();
    void zoomKeysStepAndAnnounce();
    void zoomIsKeptPerHost();
};

void tst_BrowserKeys::keysRunTheirCommandsWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("start");        // the control holding the focus
    QTest::addColumn<bool>("loading");         // whether a page is loading
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("calls");    // what the view is asked
    QTest::addColumn<QStringList>("asked");    // what the dialogs are asked
    QTest::addColumn<QString>("focus");        // where the focus ends, "" where it started

    // The home address is only known once a fixture exists, so the test function replaces this
    // marker in its expected calls at run time.
    const QString home = QStringLiteral("<home>"); // stands for the home page's address
    const QString openFilter = QStringLiteral(
        "open All Internet Files (*.hmt,*.html,*.asp,*.shtml,*.js,*.dhtml) | *.htm;*.html;*.asp;*.shtml;*.js;*.dhtml");
    // One entry per key. An empty focus means the focus must stay where it started, and "Combo1 or
    // page" is resolved for each start in the loop below.
    const struct
    {
        QKeySequence key;
        QStringList calls;
        QStringList asked;
        QString focus;
    } Keys[] = {
        {Qt::CTRL | Qt::Key_L, {}, {}, QStringLiteral("Combo1")},
        {Qt::ALT | Qt::Key_D, {}, {}, QStringLiteral("Combo1")},
        {Qt::Key_F6, {}, {}, QStringLiteral("Combo1 or page")},
        // Editing keys of a line edit with the X11 key scheme (this test
        // runs on an X server when there is one), yet the window's here.
        {Qt::CTRL | Qt::Key_K, {}, {}, QStringLiteral("Text1")},
        {Qt::CTRL | Qt::Key_E, {}, {}, QStringLiteral("Text1")},
        {Qt::ALT | Qt::Key_Left, {QStringLiteral("goBack")},
         {QStringLiteral("message Brawlscope|You're as back as you're gonna get!")}, {}},
        {Qt::ALT | Qt::Key_Right, {QStringLiteral("goForward")},
         {QStringLiteral("message Brawlscope|You're as foward as you're gonna get!")}, {}},
        {Qt::Key_F5, {QStringLiteral("refresh")}, {}, {}},
        {Qt::CTRL | Qt::Key_R, {QStringLiteral("refresh")}, {}, {}},
        {Qt::CTRL | Qt::Key_F5, {QStringLiteral("reloadBypassingCache")}, {}, {}},
        {Qt::SHIFT | Qt::Key_F5, {QStringLiteral("reloadBypassingCache")}, {}, {}},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_R, {QStringLiteral("reloadBypassingCache")}, {}, {}},
        {Qt::Key_Escape, {QStringLiteral("stop")}, {}, {}},
        {Qt::ALT | Qt::Key_Home, {QStringLiteral("navigate ") + home}, {}, {}},
        {Qt::CTRL | Qt::Key_O, {}, {openFilter}, QStringLiteral("WebBrowser1")},
        {Qt::CTRL | Qt::Key_S, {QStringLiteral("execWB 4 0")}, {}, {}},
        {Qt::CTRL | Qt::Key_P, {QStringLiteral("execWB 6 0")}, {}, QStringLiteral("WebBrowser1")},
        {Qt::CTRL | Qt::Key_F, {}, {}, QStringLiteral("findField")},
        // With nothing to find yet, F3 and Shift+F3 open the bar.
        {Qt::Key_F3, {}, {}, QStringLiteral("findField")},
        {Qt::SHIFT | Qt::Key_F3, {}, {}, QStringLiteral("findField")},
        {Qt::CTRL | Qt::Key_Plus, {QStringLiteral("setZoomFactor 1.1")}, {}, {}},
        {Qt::CTRL | Qt::Key_Equal, {QStringLiteral("setZoomFactor 1.1")}, {}, {}},
        {Qt::CTRL | Qt::Key_Minus, {QStringLiteral("setZoomFactor 0.9")}, {}, {}},
        {Qt::CTRL | Qt::Key_0, {QStringLiteral("setZoomFactor 1")}, {}, {}},
    };
    // The page, the address box and the search box. The 24 keys times these 3 starts give 72 rows,
    // plus the extra Escape row at the end.
    const char *const starts[] = {"WebBrowser1", "Combo1", "Text1"};
    for (const auto &entry : Keys) {
        for (const char *start : starts) {
            // The address and search boxes keep Escape.
            const bool boxKeepsKey = qstrcmp(start, "WebBrowser1") != 0 && entry.key == QKeySequence(Qt::Key_Escape);
            QString focus = entry.focus;
            // F6 moves between the address box and the page: starting in Combo1 it ends in
            // WebBrowser1, and starting in WebBrowser1 or Text1 it ends in Combo1.
            if (focus == QLatin1String("Combo1 or page"))
                focus = qstrcmp(start, "Combo1") == 0 ? QStringLiteral("WebBrowser1") : QStringLiteral("Combo1");
            // Row names such as "Ctrl+L in Combo1" come from QKeySequence::toString. Every table
            // row runs with a page loading, which is why Escape expects "stop".
            QTest::addRow("%s in %s", qPrintable(entry.key.toString()), start)
                << QString::fromLatin1(start) << true << entry.key << (boxKeepsKey ? QStringList() : entry.calls)
                << (boxKeepsKey ? QStringList() : entry.asked) << (boxKeepsKey ? QString() : focus);
        }
    }
    // With nothing loading, Escape in the page has nothing to stop, so the view is asked nothing.
    QTest::newRow("Esc in WebBrowser1, nothing loading")
        << "WebBrowser1" << false << QKeySequence(Qt::Key_Escape) << QStringList() << QStringList() << QString();
}

void tst_BrowserKeys::keysRunTheirCommandsWhereverTheFocusIs()
{
    QFETCH(QString, start);
    QFETCH(bool, loading);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, asked);
    QFETCH(QString, focus);
    HandlerFixture fixture;
    const BrowserControls &c = fixture.controls();
    // Substitutes the fixture's real home address for the marker set in the data table.
    calls.replaceInStrings(QStringLiteral("<home>"), fixture.window->homePage()->address());
    // downloadBegin from the fake view marks a load as in progress. Without it, Escape would
    // expect no "stop" call.
    if (loading)
        emit fixture.view->downloadBegin();
    c.Combo1->setEditText(Address);
    c.Text1->setText(Keyword);
    fixture.window->findChild<QWidget *>(start)->setFocus();
    // Verifying the starting focus first reports a setup failure apart from the key's own effect.
    QVERIFY(holdsFocus(*fixture.window, start));
    // Drops whatever the view was asked while the window was built and filled, so only the key's
    // calls are compared.
    fixture.view->calls.clear();

    // The key goes to whichever widget has the focus, as a user's key would, so each shortcut must
    // work from every starting control.
    QTest::keySequence(QApplication::focusWidget(), key);
    QCOMPARE(fixture.view->calls, calls);
    QCOMPARE(fixture.dialogs.asked, asked);
    // A key that goes to a text box selects its whole text, ready to be
    // typed over, also from inside the box.
    if (focus == QLatin1String("Combo1"))
        QCOMPARE(c.Combo1->lineEdit()->selectedText(), Address);
    if (focus == QLatin1String("Text1"))
        QCOMPARE(c.Text1->selectedText(), Keyword);
    if (focus.isEmpty())
        focus = start;
    // On failure, the message names the widget that actually holds the focus.
    QVERIFY2(holdsFocus(*fixture.window, focus), qPrintable(QApplication::focusWidget()->objectName()));
}

void tst_BrowserKeys::windowKeysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<bool>("closes"); // or asks for a new window
    for (const char *start : {"WebBrowser1", "Combo1", "Text1"}) {
        QTest::addRow("Ctrl+N in %s", start) << start << QKeySequence(Qt::CTRL | Qt::Key_N) << false;
        QTest::addRow("Ctrl+W in %s", start) << start << QKeySequence(Qt::CTRL | Qt::Key_W) << true;
        QTest::addRow("Ctrl+Q in %s", start) << start << QKeySequence(Qt::CTRL | Qt::Key_Q) << true;
    }
}

void tst_BrowserKeys::windowKeysWorkWhereverTheFocusIs()
{
    QFETCH(QString, start);
    QFETCH(QKeySequence, key);
    QFETCH(bool, closes);
    HandlerFixture fixture;
    // Counts newWindowRequested emissions: Ctrl+N must emit it once, and the closing keys never.
    QSignalSpy newWindow(fixture.window.get(), &frmBrowser::newWindowRequested);
    fixture.window->findChild<QWidget *>(start)->setFocus();
    // Cleared so that only calls caused by the key are compared.
    fixture.companion.calls.clear();

    QTest::keySequence(QApplication::focusWidget(), key);
    QCOMPARE(newWindow.size(), closes ? 0 : 1);
    // Ctrl+W and Ctrl+Q hide the window; Ctrl+N leaves it shown.
    QCOMPARE(fixture.window->isVisible(), !closes);
    // Closing runs the window's unload; nothing else asks the view anything.
    QCOMPARE(fixture.companion.calls, closes ? QStringList{"detachToolbar"} : QStringList());
    QVERIFY(fixture.view->calls.isEmpty());
}

void tst_BrowserKeys::findBarFindsCountsAndClosesByKeyboard()
{
    HandlerFixture fixture;
    FindBar *bar = fixture.window->keys()->findBar();
    FakeWebView *view = fixture.view;
    emit view->downloadBegin(); // Escape in the bar must close it, not stop the load
    QVERIFY(bar->isHidden());
    // Ctrl+F is sent to the window itself and must show the bar with the focus in its field.
    QTest::keyClick(fixture.window.get(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QVERIFY(bar->field()->hasFocus());

    // keyClicks types one character at a time, so the view is asked "findText k" and then
    // "findText ko", the first two expected calls.
    QTest::keyClicks(bar->field(), QStringLiteral("ko"));
    // The view's result pair is shown as "current of total", for example 1 and 3 give "1 of 3",
    // and 0 and 0 give "No matches".
    emit view->findResult(1, 3);
    QCOMPARE(bar->count()->text(), QStringLiteral("1 of 3"));
    // Return and F3 search forward, and with Shift they search backward. Each press repeats the
    // current text, giving the last four expected calls.
    QTest::keyClick(bar->field(), Qt::Key_Return);
    QTest::keyClick(bar->field(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(bar->field(), Qt::Key_F3);
    QTest::keyClick(bar->field(), Qt::Key_F3, Qt::ShiftModifier);
    emit view->findResult(0, 0);
    QCOMPARE(bar->count()->text(), QStringLiteral("No matches"));
    emit view->navigateComplete2(QStringLiteral("http://www.sherdog.com/")); // another page: the count is stale
    QVERIFY(bar->count()->text().isEmpty());
    QCOMPARE(view->calls, QStringList({QStringLiteral("findText k"), QStringLiteral("findText ko"),
                                       QStringLiteral("findText ko"), QStringLiteral("findText ko backward"),
                                       QStringLiteral("findText ko"), QStringLiteral("findText ko backward")}));

    view->calls.clear();
    // Escape in the bar closes it and asks the view to stop finding, though a load is in progress.
    // It also returns the focus to the page and clears the count.
    QTest::keyClick(bar->field(), Qt::Key_Escape);
    QVERIFY(bar->isHidden());
    QCOMPARE(view->calls, QStringList{QStringLiteral("stopFinding")});
    QVERIFY(holdsFocus(*fixture.window, QStringLiteral("WebBrowser1")));
    QVERIFY(bar->count()->text().isEmpty());

    // Opened again, the bar finds its text again, selected to be typed over.
    view->calls.clear();
    // Reopening keeps the old text, searches for it once at once, and selects it so typing
    // replaces it.
    QTest::keyClick(fixture.window.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(view->calls, QStringList{QStringLiteral("findText ko")});
    QCOMPARE(bar->field()->selectedText(), QStringLiteral("ko"));
}

void tst_BrowserKeys::findBarOpensFromThePagesContextMenu()
{
    HandlerFixture fixture;
    FindBar *bar = fixture.window->keys()->findBar();
    // findRequested is how the view asks for the bar, and the bar must open and take the focus as
    // it does for Ctrl+F.
    emit fixture.view->findRequested();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->field()->hasFocus());
    // It lies along the bottom of the page, as wide as the page.
    const QRect page = fixture.view->geometry();
    QCOMPARE(bar->geometry().bottom(), page.bottom());
    QCOMPARE(bar->width(), page.width());
}

void tst_BrowserKeys::findBarAndItsControlsAreNamed()
{
    HandlerFixture fixture;
    FindBar *bar = fixture.window->keys()->findBar();
    // Opening the bar makes its buttons visible, so they can take the focus by Tab.
    bar->open();
    QList<QWidget *> controls{bar, bar->field()};
    for (QPushButton *button : bar->findChildren<QPushButton *>())
        controls.append(button);
    // The bar, its field and three push buttons make five, so any added button changes this count
    // and must also carry an accessible name.
    QCOMPARE(controls.size(), 5);
    for (QWidget *control : controls) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
        // On failure, the message gives the object name of the control without an accessible name.
        QVERIFY2(node && !node->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->role(), QAccessible::ToolBar);
    // Previous, Next and Close are reached by Tab from the field.
    QTest::keyClick(bar->field(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findPrevious"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findNext"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("findClose"));
    // Return on the focused Close button closes the bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(bar->isHidden());
}

void tst_BrowserKeys::zoomKeysStepAndAnnounce_data()
{
    // zoom is the fake view's starting factor; percent is the expected factor times 100 and the
    // number announced in status panel 2.
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("percent");
    QTest::newRow("in") << 1.0 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 110;
    QTest::newRow("out") << 1.0 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 90;
    // The expected values show the steps held between 25 and 500 percent, and a factor between
    // steps moving to the next step in the key's direction. From 1.12, zooming in gives 125 and
    // zooming out gives 110; from 0.33, zooming in gives 50.
    QTest::newRow("in at the top") << 5.0 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 500;
    QTest::newRow("out at the bottom") << 0.25 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 25;
    QTest::newRow("in from between steps") << 1.12 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 125;
    QTest::newRow("out from between steps") << 1.12 << QKeySequence(Qt::CTRL | Qt::Key_Minus) << 110;
    QTest::newRow("in from a third") << 0.33 << QKeySequence(Qt::CTRL | Qt::Key_Plus) << 50;
    QTest::newRow("reset") << 1.5 << QKeySequence(Qt::CTRL | Qt::Key_0) << 100;
}

void tst_BrowserKeys::zoomKeysStepAndAnnounce()
{
    QFETCH(qreal, zoom);
    QFETCH(QKeySequence, key);
    QFETCH(int, percent);
    HandlerFixture fixture;
    fixture.view->zoom = zoom;
    QTest::keySequence(fixture.window.get(), key);
    // QCOMPARE compares qreal values fuzzily, so 110 / 100.0 matches a factor of 1.1.
    QCOMPARE(fixture.view->zoom, percent / 100.0);
    // For example, zooming in from 1.0 announces "Zoom 110 %" in panel 2.
    QCOMPARE(fixture.controls().panel(2)->text(), QStringLiteral("Zoom %1 %").arg(percent));
}

void tst_BrowserKeys::zoomIsKeptPerHost()
{
    HandlerFixture fixture;
    FakeWebView *view = fixture.view;
    QLabel *panel2 = fixture.controls().panel(2);
    // Mimics a finished navigation: the address is set first, then navigateComplete2 and
    // documentComplete are emitted in that order.
    const auto visit = [view](const char *address) {
        view->url = QString::fromLatin1(address);
        emit view->navigateComplete2(view->url);
        emit view->documentComplete(view->url);
    };
    visit("http://a.example/card.html");
    QTest::keyClick(fixture.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(view->zoom, 1.1);
    // The announcement gives the panel back after a moment.
    QTRY_COMPARE_WITH_TIMEOUT(panel2->text(), QStringLiteral("http://a.example/card.html"), 4000);

    visit("http://b.example/");
    // A host never zoomed opens at 1.0, whatever the previous host used.
    QCOMPARE(view->zoom, 1.0);
    view->zoom = 1.5; // the wheel zooms behind the keys' back
    view->calls.clear();
    visit("http://b.example/other.html");
    // Another page on the same host causes no calls, so the zoom set directly on the view
    // survives.
    QCOMPARE(view->calls, QStringList()); // the same host keeps the page's zoom
    visit("http://a.example/results.html");
    // Returning to the first host restores the 1.1 its key press set.
    QCOMPARE(view->zoom, 1.1);
    visit("http://b.example/");
    // The 1.5 set directly on the view was remembered for that host. The window therefore keeps
    // the page's actual zoom, not only what its keys set.
    QCOMPARE(view->zoom, 1.5);
}

int main(int argc, char *argv[])
{
    // On an X server the line edits have the X11 key scheme, whose editing
    // keys include window keys; elsewhere the test runs offscreen.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // The environment variable must be set before QApplication is constructed, because the
    // platform plugin is chosen then.
    QApplication app(argc, argv);
    tst_BrowserKeys test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_browserkeys.moc"

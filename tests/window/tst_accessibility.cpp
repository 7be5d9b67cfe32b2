#include "about/frmabout.h"
#include "browser/pagebar.h"
#include "dialogs/qtdialogs.h"
#include "launch/frmsplash.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <functional>

namespace {

using Check = std::function<QStringList(QWidget *)>;

/// A label with neither text nor picture shows nothing (an empty status
/// panel), so there is nothing to read out.
bool showsNothing(const QAccessibleInterface *node)
{
    const auto *label = qobject_cast<const QLabel *>(node->object());
    return label && label->text().isEmpty() && label->pixmap().isNull();
}

/// Roles of the controls a user operates: each needs a name and must be
/// reachable by Tab.
bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::PageTabList:
        return true;
    default:
        return false;
    }
}

/// Whether node is something a user operates or reads one by one, so a
/// screen reader must be able to say its name. Containers (client area,
/// panes, menu bar, tool bar) are announced by their role and children;
/// separators carry nothing; a picture that takes no focus is decoration
/// (a message box's icon), which readers skip like an image with alt="".
bool needsName(const QAccessibleInterface *node)
{
    if (isControlRole(node->role()))
        return true;
    switch (node->role()) {
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Window:
    case QAccessible::Dialog:
        return true;
    case QAccessible::Graphic:
        return node->state().focusable;
    case QAccessible::StaticText:
        return !showsNothing(node);
    default:
        return false;
    }
}

QString describe(const QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString what = object ? QString::fromLatin1(object->metaObject()->className()) % u' '
                                      % object->objectName()
                                : QStringLiteral("child");
    return what % QStringLiteral(" (role 0x") % QString::number(node->role(), 16) % u')';
}

void collectNameless(QAccessibleInterface *node, QStringList *nameless)
{
    if (!node || node->state().invisible)
        return;
    if (needsName(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        nameless->append(describe(node));
    for (int i = 0; i < node->childCount(); ++i)
        collectNameless(node->child(i), nameless);
}

/// Every visible control of window, its menus included, that a screen
/// reader could not name.
QStringList namelessControls(QWidget *window)
{
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
    if (!root || root->childCount() == 0)
        return {QStringLiteral("no accessibility tree")};
    QStringList nameless;
    collectNameless(root, &nameless);
    // Menus are popups of their own: walk their items while closed.
    for (QMenu *menu : window->findChildren<QMenu *>()) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; node && i < node->childCount(); ++i)
            collectNameless(node->child(i), &nameless);
    }
    return nameless;
}

/// A widget that takes input from the user: it must be reachable by Tab.
bool takesInput(QWidget *widget)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
    return node && node->object() == widget && isControlRole(node->role()) && widget->isEnabled()
        && widget->isVisible();
}

/// The controls of window that take input yet are never reached by pressing
/// Tab from where the focus starts.
QStringList unreachableByTab(QWidget *window)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return {QStringLiteral("window never became active")};
    if (!QApplication::focusWidget())
        QTest::keyClick(window, Qt::Key_Tab);
    QSet<QWidget *> reached;
    for (int press = 0; press < 100 && QApplication::focusWidget(); ++press) {
        reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QStringList unreachable;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (widget->window() != window || !takesInput(widget))
            continue;
        // An editable combo box takes the focus for its line edit.
        const bool wasReached = std::any_of(reached.cbegin(), reached.cend(), [widget](QWidget *focused) {
            return focused == widget || widget->isAncestorOf(focused) || widget->focusProxy() == focused;
        });
        if (!wasReached)
            unreachable.append(QString::fromLatin1(widget->metaObject()->className()) % u' ' % widget->objectName());
    }
    return unreachable;
}

/// Runs open, which shows a modal dialog and waits for it, and hands the
/// dialog to check while it is open, then cancels it.
QStringList whileModal(const std::function<void()> &open, const Check &check)
{
    QStringList problems{QStringLiteral("no modal dialog opened")};
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        poll.stop();
        problems = check(dialog);
        dialog->close();
    });
    poll.start();
    open();
    return problems;
}

enum class Window { Main, Splash, About, AddFavourite, MessageBox, Confirmation, InputBox, SignIn };

/// Opens window as the user meets it and returns what check finds there.
QStringList inspect(Window window, const Check &check)
{
    QtDialogs dialogs;
    switch (window) {
    case Window::Main: {
        HandlerFixture fixture;
        return check(fixture.window.get());
    }
    case Window::Splash: {
        frmSplash splash;
        splash.show();
        if (!QTest::qWaitForWindowExposed(&splash))
            return {QStringLiteral("splash not shown")};
        return check(&splash);
    }
    case Window::About: {
        HandlerFixture fixture;
        fixture.choose(QStringLiteral("mnuaboutbrawlscope"));
        frmAbout *about = fixture.window->aboutWindow();
        if (!about || !QTest::qWaitForWindowExposed(about))
            return {QStringLiteral("About window not shown")};
        return check(about);
    }
    case Window::AddFavourite:
        return whileModal([&] { dialogs.addFavourite(QStringLiteral("Fight news"), QStringLiteral("http://127.0.0.1/")); },
                          check);
    case Window::MessageBox:
        // The capture message, titled by a page whose title holds "[*]".
        return whileModal([&] {
            dialogs.messageBox(QStringLiteral("You added http://127.0.0.1/ to favorite button 1."),
                               QStringLiteral("Fight [*] night was added to your favorites"));
        }, check);
    case Window::Confirmation:
        return whileModal([&] { dialogs.confirm(QStringLiteral("Replace it?"), QStringLiteral("Favorites")); }, check);
    case Window::InputBox:
        return whileModal([&] {
            dialogs.inputBox(QStringLiteral("Address of button 1:"), QStringLiteral("Favorite"), QString());
        }, check);
    case Window::SignIn:
        return whileModal([&] {
            dialogs.signIn({QStringLiteral("127.0.0.1"), QStringLiteral("Fight club"), false, true});
        }, check);
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Window)

/// What a screen reader and a keyboard user meet in every window.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void everyControlHasAName_data() { windows(); }
    void everyControlHasAName();
    void everyInputIsReachableByTab_data() { windows(); }
    void everyInputIsReachableByTab();
    void everyWindowIsAnnouncedAsAWindowByItsCaption_data() { windows(); }
    void everyWindowIsAnnouncedAsAWindowByItsCaption();
    void buttonsWorkFromTheKeyboard_data();
    void buttonsWorkFromTheKeyboard();
    void keyOnAFocusedControl_data();
    void keyOnAFocusedControl();

private:
    static void windows();
};

void tst_Accessibility::windows()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("caption"); // as shown; the splash shows its name instead of a title bar
    QTest::newRow("main window") << Window::Main << "Brawlscope";
    QTest::newRow("splash") << Window::Splash << "Brawlscope";
    QTest::newRow("About") << Window::About << "About Brawlscope";
    QTest::newRow("add favourite") << Window::AddFavourite << "Add to IE Favorites";
    QTest::newRow("message box") << Window::MessageBox << "Fight [*] night was added to your favorites";
    QTest::newRow("confirmation") << Window::Confirmation << "Favorites";
    QTest::newRow("input box") << Window::InputBox << "Favorite";
    QTest::newRow("sign in") << Window::SignIn << "Sign in";
}

void tst_Accessibility::everyControlHasAName()
{
    QFETCH(Window, window);
    const QStringList nameless = inspect(window, namelessControls);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(QStringLiteral("; "))));
}

void tst_Accessibility::everyInputIsReachableByTab()
{
    QFETCH(Window, window);
    const QStringList unreachable = inspect(window, unreachableByTab);
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(QStringLiteral("; "))));
}

void tst_Accessibility::everyWindowIsAnnouncedAsAWindowByItsCaption()
{
    // Regression: the About window and the splash were announced as
    // fillers, and a message box's title lost a "[*]" it held.
    QFETCH(Window, window);
    QFETCH(QString, caption);
    const QStringList problems = inspect(window, [&caption](QWidget *shown) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(shown);
        if (!node)
            return QStringList{QStringLiteral("no accessibility")};
        // Frame, dialog and alert to the screen reader.
        static const QList<QAccessible::Role> windowRoles{QAccessible::Window, QAccessible::Dialog,
                                                          QAccessible::AlertMessage};
        QStringList found;
        if (!windowRoles.contains(node->role()))
            found.append(QStringLiteral("announced as ") + describe(node));
        if (node->text(QAccessible::Name) != caption)
            found.append(QStringLiteral("named \"%1\"").arg(node->text(QAccessible::Name)));
        return found;
    });
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void tst_Accessibility::buttonsWorkFromTheKeyboard_data()
{
    QTest::addColumn<QString>("question"); // what the page asks first: nothing, "permission" or "unresponsive"
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("calls");
    struct Button
    {
        QString name;
        QString question;
        QString button;
        QStringList calls;
    };
    QList<Button> buttons{
        {"Back", {}, "back", {"goBack"}},
        {"Forward", {}, "forward", {"goForward"}},
        {"Stop", {}, "stop", {"stop"}},
        {"Refresh", {}, "refresh", {"refresh"}},
        {"Home", {}, "home", {"navigate http://127.0.0.1/home"}},
    };
    const char *const favourites[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
    for (int slot = 1; slot <= 10; ++slot) {
        buttons.append({QStringLiteral("favourite %1").arg(slot), {}, QString::fromLatin1(favourites[slot - 1]),
                        {QStringLiteral("navigate http://127.0.0.1/favourite/%1").arg(slot)}});
    }
    buttons += {
        {"Allow", "permission", "pageBarButton0", {"setPermission http://127.0.0.1:8000 Notifications granted"}},
        {"Deny", "permission", "pageBarButton1", {"setPermission http://127.0.0.1:8000 Notifications denied"}},
        {"Close the question", "permission", "pageBarClose", {}},
        {"Wait", "unresponsive", "pageBarButton0", {}},
        {"Stop page", "unresponsive", "pageBarButton1", {"stopPage"}},
    };
    const std::pair<const char *, Qt::Key> keys[] = {
        {"Space", Qt::Key_Space}, {"Enter", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
    for (const Button &button : std::as_const(buttons)) {
        for (const auto &[keyName, key] : keys) {
            QTest::addRow("%s on %s", keyName, qPrintable(button.name))
                << button.question << button.button << int(key) << button.calls;
        }
    }
}

void tst_Accessibility::buttonsWorkFromTheKeyboard()
{
    // Regression: Enter did nothing on a focused toolbar or page-bar
    // button; only Space pressed it.
    QFETCH(QString, question);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QStringList, calls);
    QHash<QString, QString> seed{{QStringLiteral("Home/Address"), QStringLiteral("http://127.0.0.1/home")}};
    for (int slot = 1; slot <= 10; ++slot)
        seed.insert(QStringLiteral("Home/Address%1").arg(slot), QStringLiteral("http://127.0.0.1/favourite/%1").arg(slot));
    HandlerFixture fixture(seed);
    PageBar *bar = fixture.window->pageBar();
    if (question == QLatin1String("permission"))
        emit fixture.view->permissionRequested(QUrl(QStringLiteral("http://127.0.0.1:8000")), WebView::Notifications);
    else if (question == QLatin1String("unresponsive"))
        emit fixture.view->pageUnresponsive();
    auto *focused = fixture.window->findChild<QAbstractButton *>(button);
    QVERIFY2(focused, qPrintable(button));
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key(key));
    QCOMPARE(fixture.view->calls, calls);
    // Every button of the bar answers, or closes the question.
    if (!question.isEmpty())
        QVERIFY(bar->isHidden());
}

void tst_Accessibility::keyOnAFocusedControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("focusAfter");
    const QStringList search{"navigate http://www.google.com/search?q=Enter%20your%20search%20keyword%20here"};
    const QStringList surf{"navigate http://typed.example/"};
    // Enter presses the focused button, whichever holds the default role.
    QTest::newRow("Enter on Search") << "Command1" << int(Qt::Key_Return) << false << search << "Command1";
    QTest::newRow("keypad Enter on Search") << "Command1" << int(Qt::Key_Enter) << false << search << "Command1";
    QTest::newRow("Enter on Surf") << "Command2" << int(Qt::Key_Return) << false << surf << "Command2";
    QTest::newRow("Enter in the search box") << "Text1" << int(Qt::Key_Return) << false << search << "Text1";
    QTest::newRow("Enter in the address box") << "Combo1" << int(Qt::Key_Return) << false << surf << "Combo1";
    // Tab goes round every control, the page once, and Shift+Tab back.
    QTest::newRow("Tab from the search box") << "Text1" << int(Qt::Key_Tab) << false << QStringList{} << "Command1";
    QTest::newRow("Tab from Search") << "Command1" << int(Qt::Key_Tab) << false << QStringList{} << "Combo1";
    QTest::newRow("Tab from the address box") << "Combo1" << int(Qt::Key_Tab) << false << QStringList{} << "Command2";
    QTest::newRow("Tab from Surf") << "Command2" << int(Qt::Key_Tab) << false << QStringList{} << "WebBrowser1";
    QTest::newRow("Tab from the page") << "WebBrowser1" << int(Qt::Key_Tab) << false << QStringList{} << "TabStrip1";
    QTest::newRow("Tab from the site tabs") << "TabStrip1" << int(Qt::Key_Tab) << false << QStringList{} << "back";
    QTest::newRow("Tab from Home") << "home" << int(Qt::Key_Tab) << false << QStringList{} << "one";
    QTest::newRow("Tab from the last favourite") << "ten" << int(Qt::Key_Tab) << false << QStringList{} << "Text1";
    QTest::newRow("Shift+Tab from the search box") << "Text1" << int(Qt::Key_Tab) << true << QStringList{} << "ten";
    QTest::newRow("Shift+Tab from Back") << "back" << int(Qt::Key_Tab) << true << QStringList{} << "TabStrip1";
    QTest::newRow("Shift+Tab from the site tabs")
        << "TabStrip1" << int(Qt::Key_Tab) << true << QStringList{} << "WebBrowser1";
    QTest::newRow("Shift+Tab from the page") << "WebBrowser1" << int(Qt::Key_Tab) << true << QStringList{} << "Command2";
}

void tst_Accessibility::keyOnAFocusedControl()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QStringList, calls);
    QFETCH(QString, focusAfter);
    HandlerFixture fixture;
    fixture.view->setFocusPolicy(Qt::StrongFocus); // a page takes the focus
    fixture.controls().Combo1->setEditText(QStringLiteral("http://typed.example/"));
    QWidget *focused = fixture.window->findChild<QWidget *>(control);
    QVERIFY2(focused, qPrintable(control));
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    // Neither button holds the default role: a focused one is pressed all the same.
    fixture.controls().Command1->setDefault(false);
    fixture.controls().Command2->setDefault(false);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(fixture.view->calls, calls);
    // The control holding the focus is the nearest named one (the address
    // box for its line edit).
    QWidget *holder = QApplication::focusWidget();
    while (holder && holder->objectName().isEmpty())
        holder = holder->parentWidget();
    QVERIFY(holder);
    QCOMPARE(holder->objectName(), focusAfter);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"

/*
 * Drives the window's hung-page bar through a fake web view's signals. pageUnresponsive should
 * show the bar with a message naming the page and two buttons, Wait and Stop page. Any answer, and
 * a later pageResponsive or pageStopped, should hide it. The fake view records the calls it
 * receives, so each test compares that list to see whether an answer reached the page.
 */
#include "browser/pagebar.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

QPushButton *button(const PageBar &bar, int index)
{
    // The bar's buttons are found by object name, pageBarButton plus their index. findChild
    // returns null when no such child exists, so the checks that dereference the result depend on
    // the bar having built buttons 0 and 1.
    return bar.findChild<QPushButton *>(QStringLiteral("pageBarButton%1").arg(index));
}

} // namespace

/// A page that stops answering, or whose process ends, as the window shows
/// it: the bar's question and the status text.
class tst_HungPage : public QObject
{
    Q_OBJECT

private slots:
    void barNamesThePage_data();
    void barNamesThePage();
    void answersReachThePage_data();
    void answersReachThePage();
    void questionGoesWhenThePageAnswersOrStops();
};

void tst_HungPage::barNamesThePage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    QTest::newRow("by its title") << "UFC 300 card" << "http://127.0.0.1:8000/card.html"
                                  << "UFC 300 card is not responding.";
    QTest::newRow("by its host while untitled") << "" << "http://www.sherdog.com/events/"
                                                << "www.sherdog.com is not responding.";
    // A file: address has no host, so the whole address is used as the page's name.
    QTest::newRow("by its address without a host") << "" << "file:///tmp/card.html"
                                                   << "file:///tmp/card.html is not responding.";
}

void tst_HungPage::barNamesThePage()
{
    QFETCH(QString, title);
    QFETCH(QString, address);
    QFETCH(QString, message);

    HandlerFixture f;
    f.view->name = title;
    f.view->url = address;
    // The checks follow the emit with no event loop run in between, so the window must show the
    // bar directly from the signal.
    emit f.view->pageUnresponsive();
    const PageBar &bar = *f.window->pageBar();
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.message()->text(), message);
    QCOMPARE(button(bar, 0)->text(), QStringLiteral("Wait"));
    QCOMPARE(button(bar, 1)->text(), QStringLiteral("Stop page"));
}

void tst_HungPage::answersReachThePage_data()
{
    QTest::addColumn<int>("answer"); // the button pressed; -1 closes the bar
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("Wait") << 0 << QStringList();
    QTest::newRow("Stop page") << 1 << QStringList{QStringLiteral("stopPage")};
    QTest::newRow("closed by Escape") << -1 << QStringList();
}

void tst_HungPage::answersReachThePage()
{
    QFETCH(int, answer);
    QFETCH(QStringList, calls);

    HandlerFixture f;
    f.view->name = QStringLiteral("UFC 300 card");
    emit f.view->pageUnresponsive();
    PageBar &bar = *f.window->pageBar();
    // Still silent while the question is up: asked once, the buttons stay
    // where the user's focus is.
    QPushButton *focused = button(bar, 0);
    focused->setFocus();
    // A second silent report while the bar is up must neither rebuild the buttons nor move focus:
    // the same button pointer must come back and still hold focus.
    emit f.view->pageUnresponsive();
    QCOMPARE(button(bar, 0), focused);
    QVERIFY(focused->hasFocus());

    // Answering by key checks the keyboard path: Escape goes to the focused Wait button, and Space
    // presses the chosen button.
    if (answer < 0)
        QTest::keyClick(focused, Qt::Key_Escape);
    else
        QTest::keyClick(button(bar, answer), Qt::Key_Space);
    // Only Stop page sends a call to the view; Wait and Escape both leave the call list empty.
    QCOMPARE(f.view->calls, calls);
    QVERIFY(bar.isHidden());

    // Any answer closes the question only until the page is found silent again.
    emit f.view->pageUnresponsive();
    QVERIFY(bar.isVisible());
}

void tst_HungPage::questionGoesWhenThePageAnswersOrStops()
{
    HandlerFixture f;
    f.view->name = QStringLiteral("UFC 300 card");
    PageBar &bar = *f.window->pageBar();
    emit f.view->pageUnresponsive();
    // The page answering again hides the bar with no answer from the user.
    emit f.view->pageResponsive();
    QVERIFY(bar.isHidden());

    emit f.view->pageUnresponsive();
    const QString reason = QStringLiteral("The page stopped: it crashed.");
    // A stopped page hides the bar and shows the reason in status panel 2. No stopPage call is
    // sent, as the last check confirms.
    emit f.view->pageStopped(reason);
    QVERIFY(bar.isHidden());
    QCOMPARE(f.controls().panel(2)->text(), reason);
    QVERIFY(f.view->calls.isEmpty());
}

QTEST_MAIN(tst_HungPage)
#include "tst_hungpage.moc"

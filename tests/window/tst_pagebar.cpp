/*
 * Tests the page bar, which lays one of the page's waiting questions at a time over the top of the
 * web view, with a button per answer and a close control. Each test builds a HandlerFixture and
 * queues questions with ask(key, text, buttons, callback). It then drives the bar by clicks, keys,
 * withdraw() or the fake view's signals. It checks the shown text, which callbacks ran,
 * visibility, Tab order, what assistive tools read and how the view's contents are inset.
 * f.view->calls is checked empty wherever closing or withdrawing must not reach the page.
 */
#include "browser/browserkeys.h"
#include "browser/findbar.h"
#include "browser/pagebar.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Finds an answer button by the object name the bar gives it: "pageBarButton" followed by its
// index in the list passed to ask(). Returns null if the bar has no such child.
QPushButton *button(const PageBar &bar, int index)
{
    return bar.findChild<QPushButton *>(QStringLiteral("pageBarButton%1").arg(index));
}

} // namespace

/// The bar over the top of the page that asks the page's questions.
class tst_PageBar : public QObject
{
    Q_OBJECT

private slots:
    void questionsComeOneAtATimeAndGetTheirAnswer();
    void escapeAndWithdrawAnswerNothing();
    void barIsNamedAndUsableByKeyboard();
    void tabGoesThroughTheBarBeforeThePage();
    void barsLayThePageOutClearOfThem();
    void untrustedPageIsSaidWhileItShows();
};

void tst_PageBar::questionsComeOneAtATimeAndGetTheirAnswer()
{
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    QVERIFY(bar.isHidden());
    QStringList answers;
    // record(who) makes a callback that appends the asker's key and the clicked index, so clicking
    // index 1 on a's question adds "a1".
    const auto record = [&answers](const QString &who) {
        return [&answers, who](int button) { answers << who + QString::number(button); };
    };
    bar.ask(QStringLiteral("a"), QStringLiteral("first"), {QStringLiteral("Allow"), QStringLiteral("Deny")}, record("a"));
    bar.ask(QStringLiteral("b"), QStringLiteral("second"), {QStringLiteral("Wait")}, record("b"));
    // Asked again before its turn: one question, the newer text, in its place.
    bar.ask(QStringLiteral("b"), QStringLiteral("second again"), {QStringLiteral("Wait"), QStringLiteral("Stop")},
            record("b"));
    // The first question asked stays on show while later ones wait, and the bar lies over the top
    // edge of the view at its full width.
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.message()->text(), QStringLiteral("first"));
    QCOMPARE(bar.geometry().top(), f.controls().WebBrowser1->geometry().top());
    QCOMPARE(bar.width(), f.controls().WebBrowser1->width());

    // Clicking index 1 ("Deny") calls a's callback with 1 and moves to the next waiting key. b's
    // replaced entry has two buttons, so index 1 is now "Stop".
    button(bar, 1)->click();
    QCOMPARE(answers, QStringList{QStringLiteral("a1")});
    QCOMPARE(bar.message()->text(), QStringLiteral("second again"));
    QCOMPARE(button(bar, 1)->text(), QStringLiteral("Stop"));
    button(bar, 0)->click();
    QCOMPARE(answers, (QStringList{QStringLiteral("a1"), QStringLiteral("b0")}));
    // With the queue empty the bar hides, and b no longer counts as asking.
    QVERIFY(bar.isHidden());
    QVERIFY(!bar.isAsking(QStringLiteral("b")));
}

void tst_PageBar::escapeAndWithdrawAnswerNothing()
{
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    int answered = 0;
    const auto count = [&answered](int) { ++answered; };
    bar.ask(QStringLiteral("a"), QStringLiteral("first"), {QStringLiteral("Allow")}, count);
    bar.ask(QStringLiteral("b"), QStringLiteral("second"), {QStringLiteral("Allow")}, count);
    bar.ask(QStringLiteral("c"), QStringLiteral("third"), {QStringLiteral("Allow")}, count);

    button(bar, 0)->setFocus();
    // Escape on a focused button dismisses the shown question without calling its callback and
    // moves on to the next one.
    QTest::keyClick(button(bar, 0), Qt::Key_Escape);
    QCOMPARE(bar.message()->text(), QStringLiteral("second"));
    bar.withdraw(QStringLiteral("c")); // waiting: the bar stays on "second"
    QCOMPARE(bar.message()->text(), QStringLiteral("second"));
    bar.withdraw(QStringLiteral("b")); // on show: nothing is left
    QVERIFY(bar.isHidden());
    // None of the three callbacks ran, and nothing reached the page.
    QCOMPARE(answered, 0);
    QVERIFY(f.view->calls.isEmpty());
}

void tst_PageBar::barIsNamedAndUsableByKeyboard()
{
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    int answer = -1;
    bar.ask(QStringLiteral("a"), QStringLiteral("127.0.0.1 wants to show notifications"),
            {QStringLiteral("Allow"), QStringLiteral("Deny")}, [&answer](int button) { answer = button; });
    // The bar reports itself to assistive tools as a notification with a fixed name, and the shown
    // question's text as its description.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&bar);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Question from the page"));
    QCOMPARE(face->text(QAccessible::Description), QStringLiteral("127.0.0.1 wants to show notifications"));

    button(bar, 1)->setFocus();
    // Space on a focused button clicks it, so the callback gets that button's index.
    QTest::keyClick(button(bar, 1), Qt::Key_Space);
    QCOMPARE(answer, 1);
}

void tst_PageBar::tabGoesThroughTheBarBeforeThePage()
{
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    QPushButton *surf = f.controls().Command2;
    surf->setFocus();
    QTest::keyClick(surf, Qt::Key_Tab);
    // With nothing asked the bar is hidden, so Tab from that control never enters it.
    QVERIFY(!bar.isAncestorOf(QApplication::focusWidget())); // nothing asked: no bar to visit

    bar.ask(QStringLiteral("a"), QStringLiteral("first"), {QStringLiteral("Allow"), QStringLiteral("Deny")}, {});
    surf->setFocus();
    QTest::keyClick(surf, Qt::Key_Tab);
    // Once the bar shows, Tab runs from the control through the answer buttons in order, then the
    // close control, then out of the bar. Shift+Tab from the first button goes back to the
    // control.
    QVERIFY(button(bar, 0)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(button(bar, 1)->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pageBarClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!bar.isAncestorOf(QApplication::focusWidget()));

    button(bar, 0)->setFocus();
    QTest::keyClick(button(bar, 0), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(surf->hasFocus());
}

void tst_PageBar::barsLayThePageOutClearOfThem()
{
    HandlerFixture f;
    PageBar &pageBar = *f.window->pageBar();
    FindBar &findBar = *f.window->keys()->findBar();
    QWidget *view = f.controls().WebBrowser1;
    const QRect place = view->geometry();

    pageBar.ask(QStringLiteral("a"), QStringLiteral("first"), {QStringLiteral("Allow")}, {});
    findBar.open();
    // The page inside the view starts below the one bar and ends above the
    // other; the view keeps its place in the window.
    QCOMPARE(view->geometry(), place);
    // The view's geometry stays put, but its contents rectangle is inset. Its top is one pixel
    // below the page bar's bottom row and its bottom one pixel above the find bar's top row, since
    // QRect::bottom() is the last row inside.
    QCOMPARE(view->mapTo(view->parentWidget(), view->contentsRect().topLeft()).y(), pageBar.geometry().bottom() + 1);
    QCOMPARE(view->mapTo(view->parentWidget(), view->contentsRect().bottomLeft()).y(), findBar.geometry().top() - 1);

    pageBar.withdraw(QStringLiteral("a"));
    findBar.closeBar();
    // With both bars gone the insets are cleared and the contents fill the view again.
    QCOMPARE(view->contentsRect(), view->rect());
}

void tst_PageBar::untrustedPageIsSaidWhileItShows()
{
    // Regression: after the user continued to a site with a bad
    // certificate, nothing in the window said that its page was unsafe.
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    // This notice comes from a view signal, not from ask(). It has no answer buttons, only the
    // close control.
    emit f.view->untrustedPageShown(QStringLiteral("127.0.0.1"));
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.message()->text(), QStringLiteral("127.0.0.1: this page's certificate is not trusted"));
    QCOMPARE(bar.findChildren<QPushButton *>(), QList<QPushButton *>()); // nothing to answer, only ×

    bar.findChild<QWidget *>(QStringLiteral("pageBarClose"))->setFocus();
    // Return on the close control hides the notice. Showing the page again raises it again,
    // leaving the page hides it, and none of this calls the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(bar.isHidden());
    emit f.view->untrustedPageShown(QStringLiteral("127.0.0.1")); // reloaded: said again
    QVERIFY(bar.isVisible());
    emit f.view->untrustedPageLeft();
    QVERIFY(bar.isHidden());
    QVERIFY(f.view->calls.isEmpty());
}

QTEST_MAIN(tst_PageBar)
#include "tst_pagebar.moc"

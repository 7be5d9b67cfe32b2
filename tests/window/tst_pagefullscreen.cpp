#include "browser/pagefullscreen.h"
#include "windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

/// The names of window's controls shown now, the menu bar's included.
QStringList shownControls(const frmBrowser &window)
{
    QStringList shown;
    if (window.menuBar()->isVisible())
        shown.append(QStringLiteral("menu bar"));
    for (QObject *child : window.centralWidget()->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isVisible())
            shown.append(widget->objectName());
    }
    return shown;
}

QString text(QRect rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

/// Everything the window shows and where, as text: what leaving full screen gives back.
QString layout(const frmBrowser &window)
{
    return QStringLiteral("state %1, window %2, page area %3, page %4, shown %5")
        .arg(int(window.windowState()))
        .arg(text(window.geometry()), text(window.controls().Picture1->geometry()),
             text(window.controls().WebBrowser1->geometry()), shownControls(window).join(u' '));
}

} // namespace

/// The page alone on the screen, at the page's request (on the window's
/// fake view) or the user's (F11), and the window coming back.
class tst_PageFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void pageFillsTheScreenAndTheWindowComesBackAsItWas_data();
    void pageFillsTheScreenAndTheWindowComesBackAsItWas();
    void f11ShowsThePageAloneAndF11GivesTheWindowBack_data();
    void f11ShowsThePageAloneAndF11GivesTheWindowBack();
};

void tst_PageFullScreen::pageFillsTheScreenAndTheWindowComesBackAsItWas_data()
{
    QTest::addColumn<QString>("start"); // how the window is before: normal, maximised or full screen by F11
    QTest::addColumn<int>("leaveKey");  // the key that leaves, or 0 when the page leaves by itself
    for (const char *start : {"normal", "maximised", "F11"}) {
        QTest::addRow("%s, Escape", start) << QString::fromLatin1(start) << int(Qt::Key_Escape);
        QTest::addRow("%s, F11", start) << QString::fromLatin1(start) << int(Qt::Key_F11);
        QTest::addRow("%s, the page", start) << QString::fromLatin1(start) << 0;
    }
}

void tst_PageFullScreen::pageFillsTheScreenAndTheWindowComesBackAsItWas()
{
    QFETCH(QString, start);
    QFETCH(int, leaveKey);
    HandlerFixture f;
    frmBrowser &window = *f.window;
    if (start == QLatin1String("maximised")) {
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
    } else if (start == QLatin1String("F11")) {
        QTest::keyClick(&window, Qt::Key_F11);
        QTRY_VERIFY(window.isFullScreen());
    }
    // The window takes the screen's size after its state, and only then is as it is.
    if (start != QLatin1String("normal"))
        QTRY_VERIFY(window.width() <= window.screen()->size().width());
    // After F11 the page alone holds the focus.
    QWidget *focused = start == QLatin1String("F11") ? static_cast<QWidget *>(f.view) : f.controls().Combo1;
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());
    const QString before = layout(window);
    emit f.view->downloadBegin(); // a load runs: Escape must not stop it

    emit f.view->fullScreenChange(true);
    QTRY_VERIFY(window.isFullScreen());
    QCOMPARE(shownControls(window), QStringList{QStringLiteral("Picture1")});
    QTRY_COMPARE(QRect(f.view->mapTo(&window, QPoint()), f.view->size()), window.rect());
    QVERIFY(f.view->hasFocus());
    QVERIFY(f.window->pageFullScreen()->isOn());

    if (leaveKey)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(leaveKey));
    else
        emit f.view->fullScreenChange(false);
    // A key tells the page; the page leaving by itself needs no telling.
    QCOMPARE(f.view->calls, leaveKey ? QStringList{QStringLiteral("exitFullScreen")} : QStringList());
    QVERIFY(!f.window->pageFullScreen()->isOn());
    QTRY_COMPARE(layout(window), before);
    QVERIFY(focused->hasFocus());

    // Once back, Escape is Stop again and F11 the window's full screen.
    f.view->calls.clear();
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Escape);
    QCOMPARE(f.view->calls, QStringList{QStringLiteral("stop")});
    QTest::keyClick(f.view, Qt::Key_F11);
    QTRY_COMPARE(window.isFullScreen(), start != QLatin1String("F11"));
}

void tst_PageFullScreen::f11ShowsThePageAloneAndF11GivesTheWindowBack_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

void tst_PageFullScreen::f11ShowsThePageAloneAndF11GivesTheWindowBack()
{
    // Regression: F11 kept the menus, the toolbar, the site tabs and the
    // status bar around the page.
    QFETCH(bool, maximised);
    HandlerFixture f;
    frmBrowser &window = *f.window;
    if (maximised) {
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY(window.width() <= window.screen()->size().width());
    }
    QComboBox *addressBox = f.controls().Combo1;
    addressBox->setFocus();
    QTRY_VERIFY(addressBox->hasFocus());
    const QString before = layout(window);

    QTest::keyClick(addressBox, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    QCOMPARE(shownControls(window), QStringList{QStringLiteral("Picture1")});
    QTRY_COMPARE(QRect(f.view->mapTo(&window, QPoint()), f.view->size()), window.rect());
    QVERIFY(f.view->hasFocus());
    QVERIFY(!f.window->pageFullScreen()->isOn()); // the page asked nothing
    // Escape stays the page's: it stops a load and keeps the page alone.
    emit f.view->downloadBegin();
    QTest::keyClick(f.view, Qt::Key_Escape);
    QCOMPARE(f.view->calls, QStringList{QStringLiteral("stop")});
    QVERIFY(window.isFullScreen());

    QTest::keyClick(f.view, Qt::Key_F11);
    QTRY_COMPARE(layout(window), before);
    QVERIFY(addressBox->hasFocus());
    QCOMPARE(f.view->calls, QStringList{QStringLiteral("stop")});
}

QTEST_MAIN(tst_PageFullScreen)
#include "tst_pagefullscreen.moc"

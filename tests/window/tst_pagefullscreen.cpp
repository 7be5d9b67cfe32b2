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

/// A page going full screen on the window's fake view, and coming back.
class tst_PageFullScreen : public QObject
{
    Q_OBJECT

private slots:
    void pageFillsTheScreenAndTheWindowComesBackAsItWas_data();
    void pageFillsTheScreenAndTheWindowComesBackAsItWas();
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
    QComboBox *addressBox = f.controls().Combo1;
    addressBox->setFocus();
    QTRY_VERIFY(addressBox->hasFocus());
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
    QVERIFY(addressBox->hasFocus());

    // Once back, Escape is Stop again and F11 the window's full screen.
    f.view->calls.clear();
    f.view->setFocus();
    QTest::keyClick(f.view, Qt::Key_Escape);
    QCOMPARE(f.view->calls, QStringList{QStringLiteral("stop")});
    QTest::keyClick(f.view, Qt::Key_F11);
    QTRY_COMPARE(window.isFullScreen(), start != QLatin1String("F11"));
}

QTEST_MAIN(tst_PageFullScreen)
#include "tst_pagefullscreen.moc"

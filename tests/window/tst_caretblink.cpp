/*
 * Checks CaretBlinkTimeout, which while it lives sets the application's cursor flash time to 0
 * after TimeoutMs without input, and restores the desktop value at once on a key or mouse press.
 * When it is destroyed, the desktop value is put back. init resets the shared flash time before
 * each test, because a test that sets 0 would otherwise leak into the next.
 */
#include "launch/caretblinktimeout.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>

/// The caret stops blinking after a quiet spell and blinks again on input.
class tst_CaretBlink : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(DesktopFlashTime); }
    void stopsWhenQuietAndBlinksOnInput_data();
    void stopsWhenQuietAndBlinksOnInput();
    void desktopWithoutBlinkingStaysSo();

private:
    static constexpr int DesktopFlashTime = 1000;
    static constexpr int TimeoutMs = 100;
    static int flashTime() { return QGuiApplication::styleHints()->cursorFlashTime(); }
};

void tst_CaretBlink::stopsWhenQuietAndBlinksOnInput_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key press") << true;
    QTest::newRow("button press") << false;
}

void tst_CaretBlink::stopsWhenQuietAndBlinksOnInput()
{
    QFETCH(bool, byKey);
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    {
        CaretBlinkTimeout timeout(TimeoutMs);
        QCOMPARE(flashTime(), DesktopFlashTime);
        // QTRY_COMPARE polls until the quiet spell of TimeoutMs has passed and blinking has
        // stopped.
        QTRY_COMPARE(flashTime(), 0);

        if (byKey)
            QTest::keyClick(&box, Qt::Key_A);
        else
            QTest::mouseClick(&box, Qt::LeftButton);
        // Checked without waiting: the press restores blinking at once.
        QCOMPARE(flashTime(), DesktopFlashTime);
        QTRY_COMPARE(flashTime(), 0);
    }
    // The desktop's own setting is put back.
    QCOMPARE(flashTime(), DesktopFlashTime);
}

void tst_CaretBlink::desktopWithoutBlinkingStaysSo()
{
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    QLineEdit box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    {
        CaretBlinkTimeout timeout(TimeoutMs);
        QTest::keyClick(&box, Qt::Key_A);
        QCOMPARE(flashTime(), 0);
        // Waits twice the timeout so that the timer would have fired. A desktop setting of 0 must
        // stay 0 during and after.
        QTest::qWait(2 * TimeoutMs);
        QCOMPARE(flashTime(), 0);
    }
    QCOMPARE(flashTime(), 0);
}

QTEST_MAIN(tst_CaretBlink)
#include "tst_caretblink.moc"

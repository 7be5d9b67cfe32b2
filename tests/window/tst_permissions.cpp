/*
 * Tests how permission requests from the fake view become page-bar questions and how their answers
 * are kept. A permissionRequested(origin, feature) signal shows a question with Allow and Deny.
 * The answer goes back to the view as a "setPermission <url> <feature> granted/denied" call and is
 * kept in PermissionAnswers per origin and feature, so a later request for the same pair is
 * answered at once without the bar. Closing the bar or a cancel signal removes a request without
 * answering it. The last test shares one PermissionAnswers among two main windows and a pop-up, so
 * one answer reaches every waiting page and holds for later requests in any of them.
 */
#include "browser/pagebar.h"
#include "browser/permissionanswers.h"
#include "browser/popupwindow.h"
#include "recordingstore.h"
#include "windowfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The origin most tests ask from; the tests below treat the same URL with a trailing slash as this
// same origin.
const QUrl Origin(QStringLiteral("http://127.0.0.1:8080"));

// Returns the first visible button whose text matches exactly, or null if there is none. A button
// the bar holds but does not show is skipped.
QPushButton *button(const PageBar &bar, const QString &text)
{
    for (QPushButton *button : bar.findChildren<QPushButton *>()) {
        if (button->text() == text && button->isVisible())
            return button;
    }
    return nullptr;
}

} // namespace

/// A page's requests for notifications, location, camera, microphone and
/// screen, asked on the page bar and remembered per origin and feature.
class tst_Permissions : public QObject
{
    Q_OBJECT

private slots:
    void barAsksWhatThePageWants_data();
    void barAsksWhatThePageWants();
    void answerHoldsForTheOriginAndFeature_data();
    void answerHoldsForTheOriginAndFeature();
    void closingTheBarAnswersNothing();
    void aCancelledRequestLeavesTheBar();
    void anAnswerHoldsInEveryWindow();
};

void tst_Permissions::barAsksWhatThePageWants_data()
{
    // Each row pairs a feature with the exact question the bar must show for it, with the origin
    // written as host and port.
    QTest::addColumn<WebView::Feature>("feature");
    QTest::addColumn<QString>("message");
    QTest::newRow("notifications") << WebView::Notifications << "127.0.0.1:8080 wants to show notifications";
    QTest::newRow("location") << WebView::Location << "127.0.0.1:8080 wants to know your location";
    QTest::newRow("camera") << WebView::Camera << "127.0.0.1:8080 wants to use your camera";
    QTest::newRow("microphone") << WebView::Microphone << "127.0.0.1:8080 wants to use your microphone";
    QTest::newRow("camera and microphone")
        << WebView::CameraAndMicrophone << "127.0.0.1:8080 wants to use your camera and microphone";
    QTest::newRow("screen") << WebView::Screen << "127.0.0.1:8080 wants to share your screen";
    QTest::newRow("screen and sound") << WebView::ScreenAndSound << "127.0.0.1:8080 wants to share your screen and its sound";
    QTest::newRow("mouse pointer")
        << WebView::PointerLock << "127.0.0.1:8080 wants to hide your mouse pointer and take its moves";
}

void tst_Permissions::barAsksWhatThePageWants()
{
    QFETCH(WebView::Feature, feature);
    QFETCH(QString, message);
    HandlerFixture f;
    const PageBar &bar = *f.window->pageBar();
    // Every feature gets both Allow and Deny, and nothing reaches the view until the user answers.
    emit f.view->permissionRequested(Origin, feature);
    QVERIFY(bar.isVisible());
    QCOMPARE(bar.message()->text(), message);
    QVERIFY(button(bar, QStringLiteral("Allow")));
    QVERIFY(button(bar, QStringLiteral("Deny")));
    QVERIFY(f.view->calls.isEmpty());
}

void tst_Permissions::answerHoldsForTheOriginAndFeature_data()
{
    QTest::addColumn<QUrl>("first");
    QTest::addColumn<QUrl>("second");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("secondAsks"); // "": the second shares the first's answer
    const auto url = [](const char *address) { return QUrl(QLatin1String(address)); };
    // In rows with an empty secondAsks, both URLs are one origin, so one answer settles both. In
    // the other rows they differ by port or scheme, so second must be asked separately, and the
    // bar's text names second's host and any non-default port.
    QTest::newRow("one origin, allowed") << Origin << url("http://127.0.0.1:8080/") << "Allow" << "";
    QTest::newRow("one origin, denied") << Origin << url("http://127.0.0.1:8080/") << "Deny" << "";
    // The https default port written out explicitly still counts as the same origin as leaving it
    // out.
    QTest::newRow("default port written out")
        << url("https://fightpass.example") << url("https://fightpass.example:443") << "Allow" << "";
    QTest::newRow("other port of the host")
        << url("https://fightpass.example:8443") << url("https://fightpass.example") << "Allow"
        << "fightpass.example wants to use your camera";
    QTest::newRow("default port after another")
        << url("https://fightpass.example") << url("https://fightpass.example:8443") << "Deny"
        << "fightpass.example:8443 wants to use your camera";
    QTest::newRow("two localhost ports") << url("http://localhost:8080") << url("http://localhost:9090") << "Allow"
                                         << "localhost:9090 wants to use your camera";
    QTest::newRow("http and https") << url("http://fightpass.example") << url("https://fightpass.example")
                                    << "Allow" << "fightpass.example wants to use your camera";
}

void tst_Permissions::answerHoldsForTheOriginAndFeature()
{
    // Answers were once kept per host: allowing one port allowed them all.
    QFETCH(QUrl, first);
    QFETCH(QUrl, second);
    QFETCH(QString, answer);
    QFETCH(QString, secondAsks);
    // The expected calls are built from each URL's own toString(), so they keep the URL as the
    // page gave it, with or without a trailing slash or an explicit port.
    const QString given = answer == QLatin1String("Allow") ? QStringLiteral(" Camera granted")
                                                           : QStringLiteral(" Camera denied");
    const QString toFirst = QStringLiteral("setPermission ") + first.toString() + given;
    const QString toSecond = QStringLiteral("setPermission ") + second.toString() + given;
    HandlerFixture f;
    const PageBar &bar = *f.window->pageBar();
    emit f.view->permissionRequested(first, WebView::Camera);
    // Both requests are waiting before any answer, and the bar shows first's question.
    emit f.view->permissionRequested(second, WebView::Camera); // waiting alike
    QTest::keyClick(button(bar, answer), Qt::Key_Space);
    // For one origin, the answer sends setPermission for each waiting request in order and the bar
    // hides. Otherwise only first is answered and the bar moves on to second's question.
    if (secondAsks.isEmpty()) {
        QCOMPARE(f.view->calls, (QStringList{toFirst, toSecond}));
        QVERIFY(bar.isHidden());
    } else {
        QCOMPARE(f.view->calls, QStringList{toFirst});
        QCOMPARE(bar.message()->text(), secondAsks);
    }

    // Asked again, the origin has its answer at once.
    f.view->calls.clear();
    // The stored answer is reused without a question: the view gets the same call straight away.
    emit f.view->permissionRequested(first, WebView::Camera);
    QCOMPARE(f.view->calls, QStringList{toFirst});

    // Another feature of the origin is asked anew.
    f.view->calls.clear();
    // Answers are keyed by feature too, so Microphone shows the bar again and sends nothing.
    emit f.view->permissionRequested(first, WebView::Microphone);
    QVERIFY(bar.isVisible());
    QVERIFY(f.view->calls.isEmpty());
}

void tst_Permissions::closingTheBarAnswersNothing()
{
    HandlerFixture f;
    PageBar &bar = *f.window->pageBar();
    emit f.view->permissionRequested(Origin, WebView::Notifications);
    button(bar, QStringLiteral("Allow"))->setFocus();
    // Escape dismisses the question without storing an answer, so the same request is asked again
    // below.
    QTest::keyClick(button(bar, QStringLiteral("Allow")), Qt::Key_Escape);
    QVERIFY(bar.isHidden());
    QVERIFY(f.view->calls.isEmpty());

    // Nothing was decided: the page's next request is asked again.
    emit f.view->permissionRequested(Origin, WebView::Notifications);
    QVERIFY(bar.isVisible());
    // Only an explicit click sends the answer to the view.
    button(bar, QStringLiteral("Allow"))->click();
    QCOMPARE(f.view->calls,
             QStringList{QStringLiteral("setPermission http://127.0.0.1:8080 Notifications granted")});
}

void tst_Permissions::aCancelledRequestLeavesTheBar()
{
    HandlerFixture f;
    const PageBar &bar = *f.window->pageBar();
    const QUrl sameOrigin(QStringLiteral("http://127.0.0.1:8080/"));
    emit f.view->permissionRequested(Origin, WebView::Location);
    emit f.view->permissionRequested(sameOrigin, WebView::Location);
    // Cancelling one of two waiting requests for the same origin and feature leaves the question
    // up. The bar hides only when the last one is cancelled, and nothing is sent.
    emit f.view->permissionRequestCanceled(Origin, WebView::Location);
    QVERIFY(bar.isVisible()); // another page of the origin still waits
    emit f.view->permissionRequestCanceled(sameOrigin, WebView::Location);
    QVERIFY(bar.isHidden());
    QVERIFY(f.view->calls.isEmpty());
}

void tst_Permissions::anAnswerHoldsInEveryWindow()
{
    // Two main windows and a pop-up of one program, sharing its answers.
    RecordingStore store;
    ScriptedDialogs dialogs;
    RecordingCompanion companion;
    FakeShell shell;
    // The same PermissionAnswers is passed to both main windows and the pop-up, and that sharing
    // is what carries an answer between them.
    PermissionAnswers answers;
    auto *viewA = new FakeWebView;
    auto *viewB = new FakeWebView;
    frmBrowser windowA({viewA, &store, &dialogs, &companion, &shell}, nullptr, &answers);
    frmBrowser windowB({viewB, &store, &dialogs, &companion, &shell}, nullptr, &answers);
    auto *popupView = new FakeWebView;
    PopupWindow popup(popupView, &answers);
    for (QWidget *window : {static_cast<QWidget *>(&windowA), static_cast<QWidget *>(&windowB),
                            static_cast<QWidget *>(&popup)}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    // Past the first activation, which opens the home page.
    QTRY_VERIFY(!viewA->calls.isEmpty() && !viewB->calls.isEmpty());
    viewA->calls.clear();
    viewB->calls.clear();

    emit viewA->permissionRequested(Origin, WebView::Location);
    emit popupView->permissionRequested(Origin, WebView::Location);
    // Window A and the pop-up wait on the same origin and feature. Answering in the pop-up sends
    // setPermission to both views and hides both bars.
    QVERIFY(windowA.pageBar()->isVisible());
    QCOMPARE(popup.pageBar()->message()->text(), QStringLiteral("127.0.0.1:8080 wants to know your location"));
    button(*popup.pageBar(), QStringLiteral("Allow"))->click();
    // Both pages that waited have the answer, and neither bar asks any more.
    QCOMPARE(viewA->calls, QStringList{QStringLiteral("setPermission http://127.0.0.1:8080 Location granted")});
    QCOMPARE(popupView->calls, QStringList{QStringLiteral("setPermission http://127.0.0.1:8080 Location granted")});
    QVERIFY(windowA.pageBar()->isHidden());
    QVERIFY(popup.pageBar()->isHidden());

    // Window B never showed the question, yet its later request is answered at once from the
    // shared answers.
    emit viewB->permissionRequested(Origin, WebView::Location);
    QCOMPARE(viewB->calls, QStringList{QStringLiteral("setPermission http://127.0.0.1:8080 Location granted")});
    QVERIFY(windowB.pageBar()->isHidden());
}

QTEST_MAIN(tst_Permissions)
#include "tst_permissions.moc"

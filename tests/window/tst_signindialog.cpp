/*
 * Tests the sign-in dialog that QtDialogs::signIn opens for a site or a proxy, checking its
 * labels, title, keyboard flow and result. signIn runs the dialog modally and does not return
 * until it closes. So each test hands signInWith a function that a polling timer runs inside that
 * modal loop once the dialog is active. The function reads or types into the dialog and closes it.
 * signIn's optional Credentials then comes back to the test, empty when the dialog was cancelled.
 */
#include "dialogs/qtdialogs.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

/// Runs use on the modal dialog that signIn(request) opens, once it has the
/// keyboard, and returns its answer.
std::optional<Credentials> signInWith(const SignInRequest &request, const std::function<void(QWidget *)> &use)
{
    QtDialogs dialogs;
    // The timer is started before signIn, so its timeouts fire from inside the dialog's modal
    // event loop.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, &use] {
        // Under load the dialog is modal a moment before it is active; keys
        // sent then have no focus widget to go to, which aborts the test.
        if (QWidget *dialog = QApplication::activeModalWidget(); dialog && dialog->isActiveWindow()) {
            // Stops first so use runs only once, even if use itself spins the event loop.
            poll.stop();
            use(dialog);
        }
    });
    poll.start();
    // Blocks until the dialog closes, then returns what the dialog answered.
    return dialogs.signIn(request);
}

// Returns every label's text in findChildren order; the tests compare it as an ordered list.
QStringList texts(const QWidget *dialog)
{
    QStringList shown;
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        shown.append(label->text());
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(SignInRequest)

/// The sign-in dialog a site or a proxy brings.
class tst_SignInDialog : public QObject
{
    Q_OBJECT

private slots:
    void namesHostAndRealm_data();
    void namesHostAndRealm();
    void typedNameAndHiddenPasswordAreTheAnswer();
    void cancelAnswersNothing();
};

void tst_SignInDialog::namesHostAndRealm_data()
{
    QTest::addColumn<SignInRequest>("request");
    QTest::addColumn<QStringList>("texts");
    const QString unencrypted =
        QStringLiteral("The connection is not encrypted: others on the network can read the password.");
    // As the rows show, the third request field makes the text name a proxy and the fourth adds
    // the unencrypted-connection warning.
    QTest::newRow("site over http")
        << SignInRequest{QStringLiteral("127.0.0.1"), QStringLiteral("Fight club"), false, true}
        << QStringList{QStringLiteral("127.0.0.1 asks you to sign in."), QStringLiteral("It says: “Fight club”"),
                       unencrypted, QStringLiteral("&User name:"), QStringLiteral("&Password:")};
    // An empty realm leaves out the "It says" line entirely.
    QTest::newRow("proxy, no realm")
        << SignInRequest{QStringLiteral("proxy.example"), QString(), true, false}
        << QStringList{QStringLiteral("The proxy proxy.example asks you to sign in."), QStringLiteral("&User name:"),
                       QStringLiteral("&Password:")};
    // The realm is the server's text: shown as written, never as markup.
    QTest::newRow("realm with markup")
        << SignInRequest{QStringLiteral("fightpass.example"), QStringLiteral("<b>VIP</b> <img src=x>"), false, false}
        << QStringList{QStringLiteral("fightpass.example asks you to sign in."),
                       QStringLiteral("It says: “<b>VIP</b> <img src=x>”"), QStringLiteral("&User name:"),
                       QStringLiteral("&Password:")};
}

void tst_SignInDialog::namesHostAndRealm()
{
    QFETCH(SignInRequest, request);
    QFETCH(QStringList, texts);
    QStringList shown;
    bool plain = true;
    QString title;
    signInWith(request, [&](QWidget *dialog) {
        shown = ::texts(dialog);
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            plain = plain && (label->buddy() || label->textFormat() == Qt::PlainText);
        title = dialog->windowTitle();
        dialog->close();
    });
    QCOMPARE(shown, texts);
    QVERIFY(plain);
    QCOMPARE(title, QStringLiteral("Sign in"));
}

void tst_SignInDialog::typedNameAndHiddenPasswordAreTheAnswer()
{
    QLineEdit::EchoMode passwordEcho = QLineEdit::Normal;
    const auto answer = signInWith({QStringLiteral("127.0.0.1"), QStringLiteral("Fight club")}, [&](QWidget *dialog) {
        // Keyboard alone: the name field has the focus, Tab goes to the password, Enter is OK.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fan"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The widget focused after Tab must be a line edit in password mode. Otherwise
        // passwordEcho stays Normal and the last check fails.
        auto *password = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (password)
            passwordEcho = password->echoMode();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("s3cret word"));
        // Return on the dialog accepts it, so signIn returns the typed name and password.
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QVERIFY(answer);
    QCOMPARE(answer->user, QStringLiteral("fan"));
    QCOMPARE(answer->password, QStringLiteral("s3cret word"));
    QCOMPARE(passwordEcho, QLineEdit::Password);
}

void tst_SignInDialog::cancelAnswersNothing()
{
    const auto answer = signInWith({QStringLiteral("127.0.0.1"), QStringLiteral("Fight club")}, [](QWidget *) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("fan"));
        // Escape rejects the dialog even with a name typed, so signIn returns no value.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    QVERIFY(!answer);
}

QTEST_MAIN(tst_SignInDialog)
#include "tst_signindialog.moc"

/*
 * Checks urlForTypedText row by row: each row pairs typed text with the URL it must give, with
 * relative names resolved against a temporary working folder. initTestCase puts an empty page.html
 * in that folder, and the data rows build their expected URLs from the same folder's path. Rows
 * for text that opens nothing take their expected URL from MakerSite::cannotOpenUrl for the same
 * text, so the test follows whatever that page's address is instead of fixing its form.
 */
#include "enginepure/siteaddresses.h"
#include "enginepure/typedaddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

/// Typed text becomes the address a browser's address bar would make of it,
/// and text that makes none opens the page saying so.
class tst_TypedAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void address_data();
    void address();

private:
    QTemporaryDir m_workingFolder;
};

void tst_TypedAddress::initTestCase()
{
    QVERIFY(m_workingFolder.isValid());
    // Opening write-only creates the empty file; the QFile closes it as it leaves scope, leaving
    // page.html on disk for the row that expects a local file URL.
    QFile page(m_workingFolder.filePath(QStringLiteral("page.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
}

void tst_TypedAddress::address_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QUrl>("expected");

    // One call per row, so each failing row expects the page built from its own text, whitespace
    // and NUL included.
    const auto cannotOpen = [](const QString &text) { return MakerSite::cannotOpenUrl(text); };
    QTest::newRow("bare word is a host") << QStringLiteral("hello") << QUrl(QStringLiteral("http://hello"));
    QTest::newRow("absolute path") << QStringLiteral("/tmp/x.html") << QUrl(QStringLiteral("file:///tmp/x.html"));
    QTest::newRow("address and port") << QStringLiteral("127.0.0.1:8000/x") << QUrl(QStringLiteral("http://127.0.0.1:8000/x"));
    QTest::newRow("blanks trimmed") << QStringLiteral("  example.org  ") << QUrl(QStringLiteral("http://example.org"));
    QTest::newRow("full address kept") << QStringLiteral("https://example.org/a?b=c#d")
                                       << QUrl(QStringLiteral("https://example.org/a?b=c#d"));
    // The expected URL is absolute, built from the folder's full path, so a bare name must be
    // resolved against the folder passed in.
    QTest::newRow("file in the working folder")
        << QStringLiteral("page.html") << QUrl::fromLocalFile(m_workingFolder.filePath(QStringLiteral("page.html")));
    QTest::newRow("words are no address") << QStringLiteral("hello world") << cannotOpen(QStringLiteral("hello world"));
    QTest::newRow("nothing typed") << QString() << cannotOpen(QString());
    QTest::newRow("only blanks") << QStringLiteral("   ") << cannotOpen(QStringLiteral("   "));
    // Regression: a typed script address ran inside the page on display.
    QTest::newRow("script address") << QStringLiteral("javascript:alert(1)")
                                    << cannotOpen(QStringLiteral("javascript:alert(1)"));
    QTest::newRow("script address in capitals") << QStringLiteral("JavaScript:alert(1)")
                                                << cannotOpen(QStringLiteral("JavaScript:alert(1)"));
    // Regression: the engine dropped such an address and showed nothing.
    const QString withNul = QStringLiteral("http://a/b") + QChar(0);
    // The NUL is a trailing character after an otherwise complete address.
    QTest::newRow("NUL") << withNul << cannotOpen(withNul);
}

void tst_TypedAddress::address()
{
    QFETCH(QString, text);
    QFETCH(QUrl, expected);
    // The working folder goes in as the base for names that are not absolute.
    QCOMPARE(urlForTypedText(text, m_workingFolder.path()), expected);
}

QTEST_GUILESS_MAIN(tst_TypedAddress)
#include "tst_typedaddress.moc"

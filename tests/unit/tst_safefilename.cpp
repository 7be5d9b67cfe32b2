/*
 * Checks that safeFileName turns any wanted name into one plain entry for a single folder, and
 * that long names are cut by their UTF-8 size. Each row of the first test gives a wanted name and
 * its exact result, with "fallback" passed as the name to use when nothing usable is left. The
 * second test checks only the size of the result, its ending and that its encoding is valid.
 */
#include "shell/safefilename.h"

#include <QTest>

/// File names made from page titles and suggested names stay one harmless
/// name inside their folder.
class tst_SafeFileName : public QObject
{
    Q_OBJECT

private slots:
    void safeFileName_data();
    void safeFileName();
    void longNamesAreBoundedInBytes_data();
    void longNamesAreBoundedInBytes();
};

void tst_SafeFileName::safeFileName_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain title") << "UFC 52: Couture vs. Liddell" << "UFC 52- Couture vs. Liddell";
    QTest::newRow("path separators") << "a/b\\c" << "a-b-c";
    // Both slashes become '-', which gives "..-..-etc-passwd". The leading dots are then stripped,
    // leaving "-..-etc-passwd".
    QTest::newRow("climbing out") << "../../etc/passwd" << "-..-etc-passwd";
    QTest::newRow("dot-dot alone") << ".." << "fallback";
    QTest::newRow("leading dot would hide it") << ".bashrc" << "bashrc";
    QTest::newRow("trailing dots and blanks") << "  news . . " << "news";
    // Tab, newline, NUL and DEL each become a blank. The blank left by the trailing DEL is then
    // trimmed away, leaving "a b c d".
    QTest::newRow("control characters and NUL") << QStringLiteral("a\tb\nc") + QChar(0) + QStringLiteral("d\x7f")
                                                << "a b c d";
    QTest::newRow("right-to-left override") << QStringLiteral("card\u202Elmth.exe") << "card lmth.exe";
    QTest::newRow("reserved elsewhere") << "<script>\"x\"|*?:" << "-script--x-----";
    QTest::newRow("only blanks") << "   " << "fallback";
    QTest::newRow("empty") << "" << "fallback";
    QTest::newRow("non-ASCII kept") << "Fédor Émelianenko 日本" << "Fédor Émelianenko 日本";
    // Each of the two unpaired halves becomes U+FFFD, while the valid pair that forms the emoji is
    // kept.
    QTest::newRow("lone surrogate halves") << QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00)
                                              + QStringLiteral("c\U0001F94A")
                                           << QStringLiteral("a\uFFFDb\uFFFDc\U0001F94A");
}

void tst_SafeFileName::safeFileName()
{
    QFETCH(QString, wanted);
    QFETCH(QString, expected);
    QCOMPARE(::safeFileName(wanted, QStringLiteral("fallback")), expected);
}

void tst_SafeFileName::longNamesAreBoundedInBytes_data()
{
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("ending");
    QTest::newRow("300 letters") << QString(300, u'x') << "xxx";
    QTest::newRow("300 letters and an extension") << QString(300, u'x') + QStringLiteral(".html") << "x.html";
    // In UTF-8 each 'a' takes one byte and each emoji four, 500 bytes in all. The cut must fall
    // between emoji: for example, 100 letters and 25 emoji make exactly 200 bytes.
    QTest::newRow("emoji are not split") << QString(100, u'a') + QStringLiteral("🥊").repeated(100) << "🥊";
    QTest::newRow("300 two-byte letters") << QStringLiteral("é").repeated(300) + QStringLiteral(".url") << "é.url";
}

void tst_SafeFileName::longNamesAreBoundedInBytes()
{
    QFETCH(QString, wanted);
    QFETCH(QString, ending);
    const QString name = ::safeFileName(wanted, QStringLiteral("fallback"));
    QVERIFY2(name.toUtf8().size() <= 200, qPrintable(QString::number(name.toUtf8().size())));
    // The lower bound keeps the cut near the 200-byte limit instead of far below it.
    QVERIFY2(name.toUtf8().size() > 190, qPrintable(name));
    QVERIFY2(name.endsWith(ending), qPrintable(name));
    QVERIFY(!name.back().isHighSurrogate());
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name); // valid UTF-8 throughout
}

QTEST_GUILESS_MAIN(tst_SafeFileName)
#include "tst_safefilename.moc"

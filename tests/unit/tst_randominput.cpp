#include "browser/colourvalue.h"
#include "enginepure/siteaddresses.h"
#include "enginepure/typedaddress.h"
#include "search/enginecatalogue.h"
#include "shell/itemidlist.h"
#include "shell/safefilename.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <optional>

namespace {

/// Inputs per procedure; with the fixed seed every run sees the same ones.
constexpr int Inputs = 20000;
constexpr quint32 Seed = 0x5eed'b5c0;

/// Random text built from pieces that matter to the procedures under test
/// (separators, dots, signs, digits, blanks, controls, surrogate halves,
/// multi-byte letters) mixed with arbitrary UTF-16 code units.
class TextSource
{
public:
    explicit TextSource(quint32 seed) : m_rng(seed) {}

    QRandomGenerator &rng() { return m_rng; }
    int below(int bound) { return int(m_rng.bounded(quint32(bound))); }
    bool chance(int percent) { return below(100) < percent; }

    QString text(int maxPieces)
    {
        static const std::array<const char16_t *, 32> pieces = {
            u"/", u"\\", u".", u"..", u" ", u"\t", u"\n", u"\u00a0", u"\u2028", u"\u202e",
            u"\u200b", u"\x7f", u"\x01", u":", u"*?\"<>|", u"%", u"%2F", u"&", u"#", u"=",
            u"+", u"-", u"0", u"7", u"16777215", u"http://", u"file:", u"localhost", u"a",
            u"\u00e9", u"\u6f22\u5b57", u"\U0001f94a"};
        QString result;
        const int count = below(maxPieces + 1);
        for (int i = 0; i < count; ++i) {
            switch (below(4)) {
            case 0: // any code unit, lone surrogate halves included
                result += QChar(char16_t(below(0x10000)));
                break;
            case 1: // printable ASCII
                result += QChar(char16_t(0x20 + below(0x5f)));
                break;
            default:
                result += QString::fromUtf16(pieces[below(int(pieces.size()))]);
            }
        }
        return result;
    }

    QByteArray bytes(int maxSize)
    {
        QByteArray result(below(maxSize + 1), Qt::Uninitialized);
        for (char &byte : result)
            byte = char(below(256));
        return result;
    }

private:
    QRandomGenerator m_rng;
};

/// text as it survives a trip through UTF-8: lone surrogate halves replaced.
QString throughUtf8(const QString &text)
{
    return QString::fromUtf8(text.toUtf8());
}

/// An item-ID list made of items with sizes that are mostly right and
/// sometimes not: too small to hold their count, past the end, huge, or
/// without a terminator.
QByteArray itemIdListLike(TextSource &source)
{
    QByteArray list;
    const int items = source.below(8);
    for (int i = 0; i < items; ++i) {
        QByteArray data = source.text(6).toUtf8();
        if (source.chance(3))
            data.append(QByteArray(source.below(40000), 'x'));
        quint16 size = quint16(data.size() + 2);
        if (source.chance(10))
            size = quint16(source.below(0x10000));
        char count[2];
        qToLittleEndian(size, count);
        list.append(count, 2).append(data);
    }
    if (!source.chance(10))
        list.append(2, '\0');
    if (source.chance(20))
        list.append(source.bytes(8));
    if (source.chance(20))
        list.truncate(source.below(int(list.size()) + 1));
    return list;
}

/// The value decimal text names, as the colour store reads it: blanks around
/// it, an optional sign, and ASCII digits; none when it is anything else.
std::optional<qint64> referenceDecimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    bool negative = false;
    if (at < trimmed.size() && (trimmed[at] == u'+' || trimmed[at] == u'-'))
        negative = trimmed[at++] == u'-';
    if (at == trimmed.size())
        return std::nullopt;
    qint64 value = 0;
    for (; at < trimmed.size(); ++at) {
        const char16_t c = trimmed[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = qMin<qint64>(value * 10 + (c - u'0'), qint64(1) << 40);
    }
    return negative ? -value : value;
}

} // namespace

/// Seeded random inputs for the procedures that take text or bytes from
/// outside; each input is checked against properties of the result, not
/// only for surviving. The sanitizer build runs the same inputs.
class tst_RandomInput : public QObject
{
    Q_OBJECT

private slots:
    void itemIdLists();
    void itemIdListRoundTrip();
    void searchEngines();
    void typedAddresses();
    void colourValuesRoundTrip();
    void colourTexts();
    void safeFileNames();
};

void tst_RandomInput::itemIdLists()
{
    TextSource source(Seed);
    for (int i = 0; i < Inputs; ++i) {
        const QByteArray list = source.chance(50) ? source.bytes(64) : itemIdListLike(source);
        const qsizetype size = ItemIdList::ItemIdListSize(list);
        QVERIFY2(size == 0 || (size >= 2 && size <= list.size() && size <= ItemIdList::MaxListSize),
                 list.toHex().constData());
        if (size > 0) {
            // Walking the items from the start lands exactly on the terminator.
            qsizetype at = 0;
            while (ItemIdList::ItemIdSize(list, at) != 0) {
                const std::optional<qsizetype> next = ItemIdList::NextItemId(list, at);
                QVERIFY(next && *next > at + 1);
                at = *next;
            }
            QCOMPARE(at + 2, size);
        }
        // The path and the size agree on which lists are well formed.
        const QString path = ItemIdList::toPath(list);
        QVERIFY(path.isEmpty() || path.startsWith(u'/'));
        if (list.size() <= ItemIdList::MaxListSize)
            QCOMPARE(!path.isEmpty(), size > 0);

        // Any offset, inside or outside the buffer, reads only inside it.
        const qsizetype offset = source.below(int(list.size()) + 8) - 4;
        const quint16 itemSize = ItemIdList::ItemIdSize(list, offset);
        if (offset < 0 || offset + 2 > list.size())
            QCOMPARE(itemSize, quint16(0));
        else
            QCOMPARE(itemSize, qFromLittleEndian<quint16>(list.constData() + offset));
        if (const std::optional<qsizetype> next = ItemIdList::NextItemId(list, offset)) {
            QCOMPARE(*next - offset, qsizetype(itemSize));
            QVERIFY(itemSize >= 2 && *next <= list.size());
        }
    }
}

void tst_RandomInput::itemIdListRoundTrip()
{
    TextSource source(Seed);
    for (int i = 0; i < Inputs; ++i) {
        QStringList components;
        for (int c = source.below(6); c > 0; --c) {
            const QString component = throughUtf8(source.text(5)).remove(u'/');
            if (!component.isEmpty())
                components.append(component);
        }
        const QString path = u'/' + components.join(u'/');
        const QByteArray list = ItemIdList::fromPath(path);
        QCOMPARE(ItemIdList::ItemIdListSize(list), list.size());
        QCOMPARE(ItemIdList::toPath(list), path);
    }
}

void tst_RandomInput::searchEngines()
{
    TextSource source(Seed);
    const QList<EngineEntry> &catalogue = engineCatalogue();
    for (int i = 0; i < Inputs; ++i) {
        const EngineEntry &entry = catalogue.at(source.below(int(catalogue.size())));

        // Only an exact key finds an engine, and then the one with that key.
        QString key = source.chance(50) ? entry.key : source.text(3);
        if (source.chance(30))
            key = source.chance(50) ? key.toUpper() : key + u' ';
        const EngineEntry *found = FindEngine(key);
        const bool known = std::any_of(catalogue.cbegin(), catalogue.cend(),
                                       [&key](const EngineEntry &e) { return e.key == key; });
        QCOMPARE(found != nullptr, known);
        if (found)
            QCOMPARE(found->key, key);

        // The keyword sits between prefix and suffix, encoded so it decodes
        // back whole and, made only of unreserved characters and escapes,
        // stays one query value.
        const QString keyword = source.text(12);
        const QString address = BuildSearchUrl(entry, keyword);
        QVERIFY(address.startsWith(entry.prefix));
        QVERIFY(address.endsWith(entry.suffix));
        const QString encoded = address.sliced(entry.prefix.size(),
                                               address.size() - entry.prefix.size() - entry.suffix.size());
        for (const QChar c : encoded)
            QVERIFY2((c.isLetterOrNumber() && c.unicode() < 0x80) || QStringView(u"%-._~").contains(c),
                     qPrintable(encoded));
        QCOMPARE(QUrl::fromPercentEncoding(encoded.toLatin1()), throughUtf8(keyword));
    }
}

void tst_RandomInput::typedAddresses()
{
    TextSource source(Seed);
    QTemporaryDir workingFolder;
    QVERIFY(workingFolder.isValid());
    const QString cannotOpenPath = MakerSite::cannotOpenUrl(QString()).path();
    for (int i = 0; i < Inputs; ++i) {
        const QString text = source.text(10);
        const QUrl url = urlForTypedText(text, workingFolder.path());
        QVERIFY2(url.isValid() && !url.isEmpty() && !url.scheme().isEmpty(), qPrintable(text));
        // The page saying text opens nothing shows that text as typed.
        const bool cannotOpen = url.scheme() == MakerSite::cannotOpenUrl(text).scheme()
                                && url.path() == cannotOpenPath;
        if (cannotOpen && QStringView(text).isValidUtf16())
            QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), text);
        // An absolute path opens that file ("//" starts a host's share).
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(u'/') && !trimmed.startsWith(u"//") && QStringView(text).isValidUtf16()) {
            QVERIFY2(url.isLocalFile(), qPrintable(text));
            QCOMPARE(QDir::cleanPath(url.toLocalFile()), QDir::cleanPath(trimmed));
        }
    }
}

void tst_RandomInput::colourValuesRoundTrip()
{
    // Every stored value, not a sample: there are only 2^24.
    for (int value = 0; value <= 0xFFFFFF; ++value) {
        const QString text = QString::number(value);
        const std::optional<QColor> colour = ColourValue::fromText(text);
        if (!colour || ColourValue::toText(*colour) != text)
            QFAIL(qPrintable(text));
    }
}

void tst_RandomInput::colourTexts()
{
    TextSource source(Seed);
    for (int i = 0; i < Inputs; ++i) {
        QString text = source.text(6);
        if (source.chance(50)) // mostly numbers, near the ends of the range too
            text = QString::number(qint64(source.rng().bounded(quint32(0x2000000))) - 0x1000000 + source.below(3))
                   + (source.chance(20) ? text : QString());
        const std::optional<qint64> reference = referenceDecimal(text);
        const bool inRange = reference && *reference >= 0 && *reference <= 0xFFFFFF;
        const std::optional<QColor> colour = ColourValue::fromText(text);
        QVERIFY2(colour.has_value() == inRange, qPrintable(text));
        if (colour)
            QCOMPARE(ColourValue::toText(*colour), QString::number(*reference));
    }
}

void tst_RandomInput::safeFileNames()
{
    TextSource source(Seed);
    const QString fallback = QStringLiteral("page");
    for (int i = 0; i < Inputs; ++i) {
        const QString wanted = source.text(source.chance(10) ? 200 : 20);
        const QString name = safeFileName(wanted, fallback);
        QVERIFY2(!name.isEmpty(), qPrintable(wanted));
        QVERIFY2(QStringView(name).isValidUtf16(), qPrintable(wanted));
        QVERIFY2(name.toUtf8().size() <= 200, qPrintable(wanted));
        QVERIFY2(!name.startsWith(u'.') && !name.startsWith(u' ') && !name.endsWith(u' '), qPrintable(name));
        for (const QChar c : name)
            QVERIFY2(!QStringView(u"/\\:*?\"<>|").contains(c) && c.category() != QChar::Other_Control,
                     qPrintable(name));
        QCOMPARE(safeFileName(name, fallback), name);
    }
}

QTEST_GUILESS_MAIN(tst_RandomInput)
#include "tst_randominput.moc"

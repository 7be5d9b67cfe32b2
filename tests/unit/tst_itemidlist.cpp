/*
 * Checks the item-ID list procedures with data-driven rows: each _data function builds byte
 * buffers and expected answers, and the matching test fetches them and compares the procedure's
 * result. Buffers are made with item(), which writes a little-endian 16-bit count that includes
 * its own two bytes, and are ended by Terminator, two zero bytes. The rows cover well-formed
 * lists, lists at and over the size limit, and buffers that are cut short or hold impossible
 * counts. A final test converts a path to a list and back.
 */
#include "shell/itemidlist.h"

#include <QTest>
#include <QtEndian>

namespace {

/// One item of size bytes in all, its count included.
QByteArray item(quint16 size)
{
    // item(20) gives the count 20 followed by 18 'x' bytes, 20 bytes in all; for a size below 2,
    // qMax keeps the padding at zero.
    QByteArray bytes(2, '\0');
    qToLittleEndian(size, bytes.data());
    return bytes + QByteArray(qMax(0, size - 2), 'x');
}

const QByteArray Terminator(2, '\0');

} // namespace

/// The item-ID list procedures measure a list without ever reading past
/// the buffer it is in.
class tst_ItemIdList : public QObject
{
    Q_OBJECT

private slots:
    void listSize_data();
    void listSize();
    void itemSizeAndNext_data();
    void itemSizeAndNext();
    void pathsRoundTrip();
};

void tst_ItemIdList::listSize_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qsizetype>("size");
    // 20 bytes of item plus 2 of terminator make 22.
    QTest::newRow("one item of 20 bytes") << item(20) + Terminator << qsizetype(22);
    QTest::newRow("terminator alone") << Terminator << qsizetype(2);
    QTest::newRow("a folder's path") << ItemIdList::fromPath(QStringLiteral("/home/fan/Favorites"))
                                     << qsizetype(6 + 5 + 11 + 2);
    QTest::newRow("bytes after the terminator are not the list's") << item(20) + Terminator + "more" << qsizetype(22);
    // 30000 + 2765 + 2 = 32767 bytes, the largest accepted; one byte more in the next row gives
    // 32768 and the answer 0.
    QTest::newRow("items of 32765 bytes, the largest") << item(30000) + item(2765) + Terminator << qsizetype(32767);
    QTest::newRow("items of 32766 bytes") << item(30000) + item(2766) + Terminator << qsizetype(0);
    QTest::newRow("one item over the limit") << item(40000) + Terminator << qsizetype(0);
    QTest::newRow("no terminator") << item(20) << qsizetype(0);
    QTest::newRow("half a terminator") << item(20) + '\0' << qsizetype(0);
    QTest::newRow("item runs past the end") << item(20).first(10) << qsizetype(0);
    // A count of 1 is smaller than the two bytes it takes, so the item cannot lead anywhere.
    QTest::newRow("count too small to hold itself") << QByteArray("\x01\x00\x00\x00", 4) << qsizetype(0);
    QTest::newRow("one byte") << QByteArray(1, '\0') << qsizetype(0);
    QTest::newRow("empty") << QByteArray("") << qsizetype(0);
    QTest::newRow("null") << QByteArray() << qsizetype(0);
}

void tst_ItemIdList::listSize()
{
    QFETCH(QByteArray, list);
    QFETCH(qsizetype, size);
    QCOMPARE(ItemIdList::ItemIdListSize(list), size);
}

void tst_ItemIdList::itemSizeAndNext_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<qsizetype>("offset");
    QTest::addColumn<int>("itemSize");
    QTest::addColumn<qsizetype>("next"); // -1: none
    const QByteArray two = item(20) + item(5) + Terminator;
    QTest::newRow("first item") << two << qsizetype(0) << 20 << qsizetype(20);
    QTest::newRow("second item") << two << qsizetype(20) << 5 << qsizetype(25);
    QTest::newRow("terminator") << two << qsizetype(25) << 0 << qsizetype(-1);
    QTest::newRow("at the end") << two << two.size() << 0 << qsizetype(-1);
    // A count needs two bytes, and only one is left, so no size is read.
    QTest::newRow("one byte before the end") << two << two.size() - 1 << 0 << qsizetype(-1);
    QTest::newRow("past the end") << two << two.size() + 5 << 0 << qsizetype(-1);
    QTest::newRow("before the start") << two << qsizetype(-1) << 0 << qsizetype(-1);
    // The count still reads 20, but the item runs past the 10-byte buffer, so there is no next
    // item.
    QTest::newRow("item runs past the end") << item(20).first(10) << qsizetype(0) << 20 << qsizetype(-1);
    QTest::newRow("count of one") << QByteArray("\x01\x00\x00\x00", 4) << qsizetype(0) << 1 << qsizetype(-1);
    QTest::newRow("null") << QByteArray() << qsizetype(0) << 0 << qsizetype(-1);
}

void tst_ItemIdList::itemSizeAndNext()
{
    QFETCH(QByteArray, list);
    QFETCH(qsizetype, offset);
    QFETCH(int, itemSize);
    QFETCH(qsizetype, next);
    QCOMPARE(int(ItemIdList::ItemIdSize(list, offset)), itemSize);
    // value_or(-1) turns "no next item" into the column's -1.
    QCOMPARE(ItemIdList::NextItemId(list, offset).value_or(-1), next);
}

void tst_ItemIdList::pathsRoundTrip()
{
    const QString path = QStringLiteral("/home/fan/.local/share/Brawlscope/Favorites");
    const QByteArray list = ItemIdList::fromPath(path);
    // The list fromPath makes measures exactly its own length, with nothing after the terminator.
    QCOMPARE(ItemIdList::ItemIdListSize(list), list.size());
    QCOMPARE(ItemIdList::toPath(list), path);
}

QTEST_GUILESS_MAIN(tst_ItemIdList)

#include "tst_itemidlist.moc"

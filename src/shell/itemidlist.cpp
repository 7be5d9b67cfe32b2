/*
 * Converts between absolute paths and item-ID lists, and measures lists held in raw buffers.
 * fromPath and toPath map path components to count-prefixed UTF-8 items. The size helpers read a
 * count only where two bytes remain, and walking a list stops at its terminator or rejects the
 * list.
 */
#include "shell/itemidlist.h"

#include <QStringList>
#include <QtEndian>

namespace ItemIdList {

namespace {

/// Bytes of an item's count, and of the terminator.
constexpr qsizetype CountSize = 2;

} // namespace

QByteArray fromPath(const QString &path)
{
    QByteArray list;
    for (const QString &component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray data = component.toUtf8();
        // The count covers its own two bytes as well, so "usr" takes 3 + 2 = 5.
        const auto size = quint16(data.size() + 2);
        char count[2];
        qToLittleEndian(size, count);
        list.append(count, 2).append(data);
    }
    // A zero count ends the list, so "/" alone becomes just these two bytes.
    return list.append(2, '\0');
}

QString toPath(const QByteArray &list)
{
    QStringList components;
    qsizetype at = 0;
    while (at + 2 <= list.size()) {
        const quint16 size = qFromLittleEndian<quint16>(list.constData() + at);
        if (size == 0)
            return QLatin1Char('/') + components.join(QLatin1Char('/'));
        // A count below 2 cannot cover itself, and one that runs past the buffer means the list is
        // cut short. Either way the path is empty.
        if (size < 2 || at + size > list.size())
            return {};
        components.append(QString::fromUtf8(list.mid(at + 2, size - 2)));
        at += size;
    }
    return {};
}

quint16 ItemIdSize(QByteArrayView list, qsizetype offset)
{
    if (offset < 0 || offset > list.size() - CountSize)
        return 0;
    return qFromLittleEndian<quint16>(list.data() + offset);
}

std::optional<qsizetype> NextItemId(QByteArrayView list, qsizetype offset)
{
    const quint16 size = ItemIdSize(list, offset);
    if (size < CountSize || size > list.size() - offset)
        return std::nullopt;
    return offset + size;
}

qsizetype ItemIdListSize(QByteArrayView list)
{
    qsizetype offset = 0;
    while (offset <= list.size() - CountSize) {
        // A buffer that starts with a terminator holds a list of size 2.
        if (ItemIdSize(list, offset) == 0)
            return offset + CountSize;
        const std::optional<qsizetype> next = NextItemId(list, offset);
        // The terminator must still fit after the items.
        if (!next || *next > MaxListSize - CountSize)
            return 0;
        offset = *next;
    }
    return 0; // cut short before its terminator
}

} // namespace ItemIdList

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// A shell item-ID list: one item per path component, each a 16-bit
/// little-endian byte count (the count included) followed by the component
/// in UTF-8, the list ended by a count of zero.
namespace ItemIdList {

/// The largest list the shell accepts, its terminator included.
constexpr qsizetype MaxListSize = 32767;

/// The item-ID list of an absolute local path.
QByteArray fromPath(const QString &path);
/// The absolute local path an item-ID list names; "" when it is malformed.
QString toPath(const QByteArray &list);

/// The byte count of the item at offset; 0 for the terminator and where
/// list holds no count at offset.
quint16 ItemIdSize(QByteArrayView list, qsizetype offset);
/// The offset of the item after the one at offset; none at the terminator,
/// and none when the item cannot hold its own count or runs past the end.
std::optional<qsizetype> NextItemId(QByteArrayView list, qsizetype offset);
/// The size of the list at the start of list, terminator included; 0 for
/// an empty buffer, a list that is cut short or malformed, and one larger
/// than MaxListSize.
qsizetype ItemIdListSize(QByteArrayView list);

} // namespace ItemIdList

#pragma once

#include <QByteArray>
#include <QString>

/// A shell item-ID list: one item per path component, each a 16-bit
/// little-endian byte count (the count included) followed by the component
/// in UTF-8, the list ended by a count of zero.
namespace ItemIdList {

/// The item-ID list of an absolute local path.
QByteArray fromPath(const QString &path);
/// The absolute local path an item-ID list names; "" when it is malformed.
QString toPath(const QByteArray &list);

} // namespace ItemIdList

#include "shell/itemidlist.h"

#include <QStringList>
#include <QtEndian>

namespace ItemIdList {

QByteArray fromPath(const QString &path)
{
    QByteArray list;
    for (const QString &component : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QByteArray data = component.toUtf8();
        const auto size = quint16(data.size() + 2);
        char count[2];
        qToLittleEndian(size, count);
        list.append(count, 2).append(data);
    }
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
        if (size < 2 || at + size > list.size())
            return {};
        components.append(QString::fromUtf8(list.mid(at + 2, size - 2)));
        at += size;
    }
    return {};
}

} // namespace ItemIdList

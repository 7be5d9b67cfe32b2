#include "browser/colourvalue.h"

namespace ColourValue {

std::optional<QColor> fromText(const QString &text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok, 10);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString toText(const QColor &colour)
{
    return QString::number(colour.red() + colour.green() * 256 + colour.blue() * 65536);
}

} // namespace ColourValue

#include "browser/colourvalue.h"

#include <algorithm>

namespace ColourValue {

std::optional<QColor> fromText(const QString &text)
{
    // Only digits, with blanks around and a sign allowed: the conversion
    // alone would stop at a NUL and read "25<NUL>5" as 25.
    const QString number = text.trimmed();
    const qsizetype signs = number.startsWith(u'+') || number.startsWith(u'-') ? 1 : 0;
    if (number.size() == signs
        || !std::all_of(number.cbegin() + signs, number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qlonglong value = number.toLongLong(&ok, 10);
    if (!ok || value < 0 || value > 0xFFFFFF)
        return std::nullopt;
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QString toText(const QColor &colour)
{
    return QString::number(colour.red() + colour.green() * 256 + colour.blue() * 65536);
}

} // namespace ColourValue

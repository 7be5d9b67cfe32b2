#pragma once

#include <QColor>
#include <QString>

#include <optional>

/// Colours are stored as the decimal text of red + green*256 + blue*65536.
namespace ColourValue {

/// The colour a stored text names, or nothing when the text is not a
/// decimal number from 0 to 16777215.
std::optional<QColor> fromText(const QString &text);
/// The stored text of colour: its value in decimal, no sign, no leading zeros.
QString toText(const QColor &colour);

} // namespace ColourValue

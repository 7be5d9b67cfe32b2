#include "shell/safefilename.h"

namespace {

constexpr qsizetype MaxBytes = 200;
constexpr qsizetype MaxExtensionLength = 16;

bool isInvisible(QChar c)
{
    // Control, format (right-to-left overrides and the like) and separator
    // characters could hide what a name really says.
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

/// text with every surrogate half that is not part of a pair, which no
/// file name can hold, replaced by U+FFFD.
QString withoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

/// text without blanks and dots at either end; a leading dot hides a file.
QString trimmedOfDotsAndBlanks(QString text)
{
    const auto edge = [](QChar c) { return c == u'.' || c == u' '; };
    while (!text.isEmpty() && edge(text.front()))
        text.remove(0, 1);
    while (!text.isEmpty() && edge(text.back()))
        text.chop(1);
    return text;
}

/// The longest start of text that takes at most bytes in UTF-8, never
/// splitting a surrogate pair.
QString utf8Prefix(const QString &text, qsizetype bytes)
{
    qsizetype used = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        const qsizetype width = text.at(end).isHighSurrogate() && end + 1 < text.size() ? 2 : 1;
        const qsizetype size = QStringView(text).sliced(end, width).toUtf8().size();
        if (used + size > bytes)
            break;
        used += size;
        end += width;
    }
    return text.left(end);
}

} // namespace

QString safeFileName(const QString &wanted, const QString &fallback)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(wanted.size());
    for (const QChar c : withoutLoneSurrogates(wanted)) {
        if (isInvisible(c))
            name += u' ';
        else if (reserved.contains(c))
            name += u'-';
        else
            name += c;
    }
    name = trimmedOfDotsAndBlanks(name.simplified());
    if (name.isEmpty())
        return fallback;
    if (name.toUtf8().size() <= MaxBytes)
        return name;

    QString extension;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0 && name.size() - dot <= MaxExtensionLength && !name.sliced(dot).contains(u' '))
        extension = name.sliced(dot);
    const QString stem = trimmedOfDotsAndBlanks(
        utf8Prefix(name.left(name.size() - extension.size()), MaxBytes - extension.toUtf8().size()));
    return stem.isEmpty() ? fallback : stem + extension;
}

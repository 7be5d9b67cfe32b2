#pragma once

#include "ports/dialogs.h"

#include <QColor>
#include <QQueue>
#include <QStringList>

#include <functional>

/// Dialogs answered from queues; every question is recorded as one line
/// ("input <title>|<prompt>|<preset>", "message <caption>|<text>", ...).
class ScriptedDialogs final : public Dialogs
{
public:
    QString inputBox(const QString &prompt, const QString &title, const QString &preset) override
    {
        asked.append(QStringLiteral("input ") + title + QLatin1Char('|') + prompt + QLatin1Char('|') + preset);
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    void messageBox(const QString &text, const QString &caption) override
    {
        asked.append(QStringLiteral("message ") + caption + QLatin1Char('|') + text);
        if (whileMessageShown)
            whileMessageShown();
    }
    bool chooseColour(const QColor &initial, QColor *chosen) override
    {
        asked.append(QStringLiteral("colour ") + initial.name());
        if (colourAnswers.isEmpty() || !colourAnswers.head().isValid()) {
            if (!colourAnswers.isEmpty())
                colourAnswers.dequeue();
            return false;
        }
        *chosen = colourAnswers.dequeue();
        return true;
    }
    QString openFile(const QString &filter) override
    {
        asked.append(QStringLiteral("open ") + filter);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }

    QStringList asked;
    QQueue<QString> inputAnswers;  ///< "" answers like Cancel.
    QQueue<QColor> colourAnswers;  ///< An invalid colour answers Cancel.
    QQueue<QString> fileAnswers;
    std::function<void()> whileMessageShown; ///< Runs while a message box is open.
};

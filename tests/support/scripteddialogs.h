/*
 * Lets a test script every dialog the window can open. Answers are queued beforehand, and each
 * question takes at most one, in order. When a queue runs dry, a method returns its cancel result
 * (null text, false or no credentials) instead of failing. The two hooks let a test act while a
 * message box or the sign-in dialog is held open.
 */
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
        // With nothing queued the result is a null QString, so a test need not queue anything for
        // a dialog it expects to be cancelled.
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
        // An invalid colour at the head is consumed before returning false, so the next call reads
        // the following answer. An empty queue also returns false, and in both cases chosen is
        // left untouched.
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
    bool confirm(const QString &text, const QString &caption) override
    {
        asked.append(QStringLiteral("confirm ") + caption + QLatin1Char('|') + text);
        // The check short-circuits on an empty queue, so no answer means false and nothing is
        // dequeued; otherwise the queued bool is taken and returned.
        return !confirmAnswers.isEmpty() && confirmAnswers.dequeue();
    }
    QString addFavourite(const QString &name, const QString &address) override
    {
        asked.append(QStringLiteral("addFavourite ") + name + QLatin1Char('|') + address);
        return favouriteAnswers.isEmpty() ? QString() : favouriteAnswers.dequeue();
    }
    QString saveFile(const QString &title, const QString &suggestedPath, const QStringList &filters,
                     QString *chosenFilter) override
    {
        // Filters are joined with ";;", e.g. title T, path p and {"HTML (*.htm)", "Text (*.txt)"}
        // record as "save T|p|HTML (*.htm);;Text (*.txt)".
        asked.append(QStringLiteral("save ") + title + QLatin1Char('|') + suggestedPath + QLatin1Char('|')
                     + filters.join(QStringLiteral(";;")));
        if (saveAnswers.isEmpty())
            return {};
        const SaveAnswer answer = saveAnswers.dequeue();
        // chosenFilter is written only when the caller passed one and the answer names a filter;
        // an empty queue returns earlier and leaves it alone.
        if (chosenFilter && !answer.filter.isEmpty())
            *chosenFilter = answer.filter;
        return answer.path;
    }
    std::optional<Credentials> signIn(const SignInRequest &request) override
    {
        asked.append(QStringLiteral("signIn ") + request.host + QLatin1Char('|') + request.realm
                     + (request.proxy ? QStringLiteral("|proxy") : QString())
                     + (request.unencrypted ? QStringLiteral("|unencrypted") : QString()));
        // The hook runs before the answer is taken, so it can still queue an answer for this same
        // call.
        if (whileSigningIn)
            whileSigningIn();
        return signInAnswers.isEmpty() ? std::nullopt : signInAnswers.dequeue();
    }

    QStringList asked;
    QQueue<QString> inputAnswers;  ///< "" answers like Cancel.
    QQueue<QColor> colourAnswers;  ///< An invalid colour answers Cancel.
    QQueue<QString> fileAnswers;
    QQueue<bool> confirmAnswers;      ///< No answer left answers No.
    QQueue<QString> favouriteAnswers; ///< "" answers like Cancel.
    /// A save dialog's answer: path "" answers Cancel; filter "" keeps the preselected one.
    struct SaveAnswer
    {
        QString path;
        QString filter;
    };
    QQueue<SaveAnswer> saveAnswers;
    std::function<void()> whileMessageShown; ///< Runs while a message box is open.
    QQueue<std::optional<Credentials>> signInAnswers; ///< None, or no answer left, answers Cancel.
    std::function<void()> whileSigningIn; ///< Runs while the sign-in dialog is open.
};

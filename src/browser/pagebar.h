#pragma once

#include "browser/pageedgebar.h"

#include <QList>

#include <functional>

class EnterPressesButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

/// The bar along the top of the page that asks the user one question at a
/// time for the page: a message and a row of buttons ("Allow", "Deny";
/// "Wait", "Stop page"). Questions asked while one is on show wait in
/// turn. Pressing a button answers the question; closing the bar answers
/// nothing. A question can be withdrawn when it no longer holds, for
/// instance because the page that asked has gone.
///
/// The bar never takes the focus by itself: a page must not have a key
/// meant for the page or a box answer its question. It is one stop of the
/// window's Tab order, before the page; Tab and Shift+Tab go through its
/// buttons and on, and Enter or Space presses the focused one.
class PageBar : public PageEdgeBar
{
    Q_OBJECT
public:
    /// Called with the index of the button pressed.
    using Answer = std::function<void(int button)>;

    /// A closed bar along the top edge of view.
    explicit PageBar(WebView *view);

    /// Queues a question under key; the bar shows it when the questions
    /// before it are done. A question with the key of one already queued
    /// replaces it in its place.
    void ask(const QString &key, const QString &message, const QStringList &buttons, Answer answer);
    /// Drops the question under key, on show or waiting; nothing is answered.
    void withdraw(const QString &key);
    /// Whether a question under key is on show or waiting.
    bool isAsking(const QString &key) const;

    QLabel *message() const { return m_message; }

protected:
    bool event(QEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    struct Question
    {
        QString key;
        QString message;
        QStringList buttons;
        Answer answer;
    };

    void showFirst();
    void answer(int button);

    QLabel *m_message;
    QHBoxLayout *m_buttons;
    QToolButton *m_close;
    EnterPressesButton *m_enter;
    QList<Question> m_questions; ///< The first is on show.
};

/*
 * Shows the page's questions one at a time in a bar along the top of the web view. m_questions is
 * a queue whose first entry is on show; ask, withdraw and answer change the queue and call
 * showFirst only when that first entry changes. showFirst rebuilds the row of buttons for each
 * question, and each button answers with its own index. The close button and Escape answer -1,
 * which drops the question without calling its callback. The focus moves to the bar or back to the
 * view only if the bar already had it.
 */
#include "browser/pagebar.h"

#include "browser/enterpressesbutton.h"
#include "ports/webview.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

PageBar::PageBar(WebView *view)
    : PageEdgeBar(view, Qt::TopEdge, QAccessible::Notification)
    , m_message(new QLabel(this))
    , m_buttons(new QHBoxLayout)
    , m_close(new QToolButton(this))
    , m_enter(new EnterPressesButton(this))
{
    setObjectName(QStringLiteral("pageBar"));
    setAccessibleName(tr("Question from the page"));
    setBackgroundRole(QPalette::ToolTipBase);
    m_message->setObjectName(QStringLiteral("pageBarMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setForegroundRole(QPalette::ToolTipText);

    m_close->setObjectName(QStringLiteral("pageBarClose"));
    // Shows a close glyph; the accessible name gives a screen reader the word "Close" in its
    // place.
    m_close->setText(QStringLiteral("\u00d7"));
    m_close->setAccessibleName(tr("Close"));
    m_close->setToolTip(tr("Close without answering (Escape)"));
    m_close->setFocusPolicy(Qt::TabFocus);
    // -1 means no answer: answer() removes the question without calling its callback.
    connect(m_close, &QToolButton::clicked, this, [this] { answer(-1); });
    m_enter->watch(m_close);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 4, 3);
    layout->addWidget(m_message, 1);
    layout->addLayout(m_buttons);
    layout->addWidget(m_close);
}

void PageBar::ask(const QString &key, const QString &message, const QStringList &buttons, Answer answer)
{
    // The question is built before the search so it can be moved into either a new slot or an
    // existing one.
    Question question{key, message, buttons, std::move(answer)};
    const auto same = std::find_if(m_questions.begin(), m_questions.end(),
                                   [&key](const Question &q) { return q.key == key; });
    if (same == m_questions.end()) {
        m_questions.append(std::move(question));
        // If another question is already on show, the new one waits. For example, an empty queue
        // becomes size 1 and is shown at once.
        if (m_questions.size() > 1)
            return;
    } else {
        // Replacing the question on show has to redraw the bar; replacing a waiting one keeps its
        // place silently.
        const bool onShow = same == m_questions.begin();
        *same = std::move(question);
        if (!onShow)
            return;
    }
    showFirst();
}

void PageBar::withdraw(const QString &key)
{
    const auto same = std::find_if(m_questions.cbegin(), m_questions.cend(),
                                   [&key](const Question &q) { return q.key == key; });
    if (same == m_questions.cend())
        return;
    // Removing the question on show brings the next one up, or hides the bar when none is left.
    const bool onShow = same == m_questions.cbegin();
    m_questions.erase(same);
    if (onShow)
        showFirst();
}

bool PageBar::isAsking(const QString &key) const
{
    return std::any_of(m_questions.cbegin(), m_questions.cend(), [&key](const Question &q) { return q.key == key; });
}

void PageBar::showFirst()
{
    // Checked before the buttons are removed, because removing the focused button would move the
    // focus away.
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    while (QLayoutItem *item = m_buttons->takeAt(0)) {
        // The button pressed is still in its clicked(): it goes once that
        // returns, and leaves the bar at once.
        QWidget *button = item->widget();
        button->hide();
        button->setParent(nullptr);
        button->deleteLater();
        delete item;
    }
    // The focus goes back to the view only when the bar held it, so the bar never takes the page's
    // focus.
    if (m_questions.isEmpty()) {
        hide();
        if (hadFocus)
            view()->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Question &question = m_questions.first();
    m_message->setText(question.message);
    for (int i = 0; i < question.buttons.size(); ++i) {
        auto *button = new QPushButton(question.buttons.at(i), this);
        button->setObjectName(QStringLiteral("pageBarButton%1").arg(i));
        button->setAutoDefault(false);
        // i is captured by value: with buttons "Allow" and "Deny", pressing Deny calls answer(1).
        connect(button, &QPushButton::clicked, this, [this, i] { answer(i); });
        m_enter->watch(button);
        m_buttons->addWidget(button);
    }
    // Tab into the bar lands on its first button.
    setFocusProxy(m_buttons->count() ? m_buttons->itemAt(0)->widget() : m_close);
    // The message is what a screen reader says when the bar comes up.
    setAccessibleDescription(question.message);
    show();
    // A keyboard user who answered one question is on the next.
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void PageBar::answer(int button)
{
    if (m_questions.isEmpty())
        return;
    // The question is taken off and the next one shown before the callback runs, so a callback
    // that asks again under the same key queues a new question instead of replacing the one being
    // answered.
    const Question question = m_questions.takeFirst();
    showFirst();
    if (button >= 0 && question.answer)
        question.answer(button);
}

bool PageBar::event(QEvent *event)
{
    // Escape closes the bar while it has the focus, never a window key such as Stop.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // Accepting the override stops Escape from acting as a window shortcut and delivers it to
        // the bar as a KeyPress.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        answer(-1);
        return true;
    }
    return PageEdgeBar::event(event);
}

bool PageBar::focusNextPrevChild(bool next)
{
    // The Tab stops are the question's buttons in order, then Close.
    QList<QWidget *> stops;
    for (int i = 0; i < m_buttons->count(); ++i)
        stops.append(m_buttons->itemAt(i)->widget());
    stops.append(m_close);
    // A focus widget that is not in the list gives -1 and falls through to the window's order.
    // With two buttons, Tab from Close gives 3, which is past the end.
    const qsizetype from = stops.indexOf(focusWidget());
    const qsizetype to = from + (next ? 1 : -1);
    if (from >= 0 && to >= 0 && to < stops.size()) {
        stops.at(to)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // Past either end: the window's order goes on.
    return PageEdgeBar::focusNextPrevChild(next);
}

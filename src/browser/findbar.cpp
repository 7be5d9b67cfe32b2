/*
 * Runs find-in-page from a bar on the page's bottom edge. Typing, Next, Previous and Enter all end
 * in find(), which asks the view to search or, for an empty field, to stop. The view answers later
 * through findResult, and showResult writes the count. Navigation and closing clear the count, and
 * showResult drops answers that arrive after that.
 */
#include "browser/findbar.h"

#include "ports/webview.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FindBar::FindBar(WebView *view)
    : PageEdgeBar(view, Qt::BottomEdge, QAccessible::ToolBar)
    , m_field(new QLineEdit(this))
    , m_count(new QLabel(this))
{
    setObjectName(QStringLiteral("findBar"));
    setAccessibleName(tr("Find in page"));
    m_field->setObjectName(QStringLiteral("findField"));
    m_field->setAccessibleName(tr("Text to find"));
    m_count->setObjectName(QStringLiteral("findCount"));
    m_count->setAccessibleDescription(tr("Matches on the page"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_field, 1);
    layout->addWidget(m_count);
    // Each entry ties a button's object name, translatable text and tooltip to the member it runs
    // when clicked.
    static constexpr struct
    {
        const char *name;
        const char *text;
        const char *toolTip;
        void (FindBar::*run)();
    } Buttons[] = {
        {"findPrevious", QT_TR_NOOP("Previous"), QT_TR_NOOP("Previous match (Shift+F3)"), &FindBar::findPrevious},
        {"findNext", QT_TR_NOOP("Next"), QT_TR_NOOP("Next match (F3)"), &FindBar::findNext},
        {"findClose", QT_TR_NOOP("Close"), QT_TR_NOOP("Close the find bar (Escape)"), &FindBar::closeBar},
    };
    for (const auto &entry : Buttons) {
        auto *button = new QPushButton(tr(entry.text), this);
        button->setObjectName(QLatin1String(entry.name));
        button->setToolTip(tr(entry.toolTip));
        // No button becomes the default, so keyPressEvent alone decides what Enter does.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, entry.run);
        layout->addWidget(button);
    }

    // textEdited fires only for user edits, so setting the text from code starts no search.
    connect(m_field, &QLineEdit::textEdited, this, [this] { find(false); });
    connect(view, &WebView::findResult, this, &FindBar::showResult);
    connect(view, &WebView::findRequested, this, &FindBar::open);
    // Another page has other matches: the count is stale.
    connect(view, &WebView::navigateComplete2, m_count, &QLabel::clear);
}

void FindBar::open()
{
    // Read before show(): only a bar that was closed repeats its search, so reopening an open bar
    // just selects the text.
    const bool wasClosed = isHidden();
    show();
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    if (wasClosed && !m_field->text().isEmpty())
        find(false);
}

void FindBar::closeBar()
{
    hide();
    m_count->clear();
    view()->stopFinding();
    view()->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext()
{
    // On a closed bar, F3 only opens it; open() then searches the old text if there is any.
    if (isHidden())
        open();
    else
        find(false);
}

void FindBar::findPrevious()
{
    if (isHidden())
        open();
    else
        find(true);
}

void FindBar::find(bool backward)
{
    // An empty field clears the count and the highlights rather than searching for nothing.
    if (m_field->text().isEmpty()) {
        m_count->clear();
        view()->stopFinding();
        return;
    }
    view()->findText(m_field->text(), backward);
}

void FindBar::showResult(int active, int total)
{
    // A late answer to a find of a closed bar or of a cleared field.
    if (isHidden() || m_field->text().isEmpty())
        return;
    // Active 2 and total 5 read "2 of 5"; a total of 0 reads "No matches".
    m_count->setText(total == 0 ? tr("No matches") : tr("%1 of %2").arg(active).arg(total));
}

bool FindBar::event(QEvent *event)
{
    // Escape and Enter belong to the bar while it has the focus, never to a
    // window key such as Stop.
    if (event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Accepting the override makes the key arrive as a key press instead of firing a
            // window shortcut.
            event->accept();
            return true;
        }
    }
    return PageEdgeBar::event(event);
}

void FindBar::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        closeBar();
        break;
    // Shift+Enter searches backward and plain Enter forward.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses a focused button; in the field it finds.
        if (auto *button = qobject_cast<QAbstractButton *>(focusWidget()))
            button->click();
        else
            find(event->modifiers() & Qt::ShiftModifier);
        break;
    default:
        PageEdgeBar::keyPressEvent(event);
        // Other keys return here without the accept below, leaving them to the base class.
        return;
    }
    event->accept();
}

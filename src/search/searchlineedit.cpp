/*
 * Reports each key press and each focus gain through a signal, ahead of the line edit's own
 * handling, and keeps Enter and Return from the line edit.
 */
#include "search/searchlineedit.h"

#include "search/textboxkeys.h"

#include <QKeyEvent>

bool SearchLineEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && decideShortcutOverride(static_cast<QKeyEvent *>(event), m_windowKeys))
        return true;
    return QLineEdit::event(event);
}

void SearchLineEdit::keyPressEvent(QKeyEvent *event)
{
    emit keyPressed();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        // Returning here skips QLineEdit's own Enter handling, so the box emits no returnPressed.
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SearchLineEdit::focusInEvent(QFocusEvent *event)
{
    emit focusEntered();
    QLineEdit::focusInEvent(event);
}

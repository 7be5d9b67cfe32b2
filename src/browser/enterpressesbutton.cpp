/*
 * An event filter that turns Return or Enter on a watched, enabled button into a click.
 */
#include "browser/enterpressesbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>

void EnterPressesButton::watch(QAbstractButton *button)
{
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !button->isEnabled())
        return false;
    // Returning true swallows the key, so the button never sees it as well.
    button->click();
    return true;
}

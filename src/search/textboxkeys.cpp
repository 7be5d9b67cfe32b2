#include "search/textboxkeys.h"

#include <QKeyEvent>

bool decideShortcutOverride(QKeyEvent *event, const QList<QKeySequence> &windowKeys)
{
    // Accepting the override makes Escape a key press of the box's instead
    // of the window's shortcut.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    // Left unaccepted, and kept from the box, a window key goes to the
    // window's action.
    return windowKeys.contains(QKeySequence(event->keyCombination()));
}

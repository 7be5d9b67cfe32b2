#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;

/// Decides a ShortcutOverride for a text box of the window that owns its
/// keys (the address box, the search box), before the box's own handling:
/// - Escape is the box's own: a window key bound to it (Stop) never sees it
///   while the box has the focus.
/// - windowKeys go to the window's actions, although the box would take
///   them for editing (with the X11 key scheme Ctrl+K deletes to the end of
///   the line and Ctrl+E moves to it).
/// Returns true when it decided, and the box's event() then returns true;
/// false leaves the key to the box's usual handling.
bool decideShortcutOverride(QKeyEvent *event, const QList<QKeySequence> &windowKeys);

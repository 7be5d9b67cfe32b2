#pragma once

#include <QList>

class QAction;
class QMenuBar;

/// One row of the main window's menu tree.
struct MenuItem
{
    enum Flag { Shown = 0, Hidden = 1 };
    int level;           ///< 1 is the menu bar; deeper rows belong to the last row one level up.
    const char *name;    ///< objectName of the item.
    const char *caption; ///< "-" makes a separator.
    Flag flag = Shown;
};

/// The menu tree of the main window, in display order.
const QList<MenuItem> &menuTree();

/// Builds the menu tree into bar. Every item, separators and parents
/// included, becomes a QAction named after its row; parents carry a QMenu of
/// the same name, rows without children on level 1 are commands on the bar.
void buildMenuTree(QMenuBar *bar);

#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class QAction;
class QMenuBar;

/// One row of the main window's menu tree.
struct MenuItem
{
    enum Flag { Shown = 0, Hidden = 1 };
    int level;           ///< 1 is the menu bar; deeper rows belong to the last row one level up.
    const char *name;    ///< objectName of the item.
    const char *caption; ///< "-" makes a separator; other captions are translated in context MenuTree.
    Flag flag = Shown;
};

/// The main window's menu tree, built once into its menu bar. Handlers get
/// the QAction of an item from here by the item's name.
class MenuTree
{
    Q_DECLARE_TR_FUNCTIONS(MenuTree)

public:
    /// Every row, in display order.
    static const QList<MenuItem> &rows();

    /// Builds every row into bar. Each item, separators and parents included,
    /// becomes a QAction named after its row; parents carry a QMenu of the same
    /// name, and rows without children on level 1 are commands on the bar.
    explicit MenuTree(QMenuBar *bar);
    ~MenuTree();

    /// Whether the tree has an item called name.
    bool contains(const QString &name) const { return m_actions.contains(name); }
    /// The item called name. Asking for a name the tree does not have is a
    /// programming error: debug builds assert; release builds warn and get an
    /// inert action that is shown nowhere, so the window still works.
    QAction *action(const QString &name) const;

private:
    QHash<QString, QAction *> m_actions;
    std::unique_ptr<QAction> m_missing;
};

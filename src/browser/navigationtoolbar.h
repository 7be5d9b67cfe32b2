#pragma once

#include <QIcon>
#include <QList>

class QAction;
class QToolBar;
class QWidget;

/// One button of Toolbar1; a null key makes a separator. Its texts are
/// translated in context NavigationToolbar.
struct ToolbarButton
{
    const char *key;
    const char *tooltip; ///< The design tooltip; the favourite slots replace theirs at start.
    int picture;         ///< 1-based index into the image list.
    const char *name;    ///< What a screen reader calls the picture-only button.
};

/// The 23 buttons of Toolbar1 in design order, separators included.
const QList<ToolbarButton> &toolbarButtons();

/// The 15 pictures of ImageList1, in order.
class ImageList
{
public:
    ImageList();
    /// The picture at a 1-based index.
    QIcon picture(int index) const { return m_pictures.at(index - 1); }
    /// Number of pictures.
    qsizetype count() const { return m_pictures.size(); }

private:
    QList<QIcon> m_pictures;
};

/// Builds Toolbar1: one action per button, named after its key, its tag in
/// data(), separators as separators.
QToolBar *buildNavigationToolbar(QWidget *parent);
/// Gives every button of toolbar its picture from images.
void applyImageList(QToolBar *toolbar, const ImageList &images);
/// Button n (1-based, separators counted) of toolbar.
QAction *toolbarButton(QToolBar *toolbar, int index);

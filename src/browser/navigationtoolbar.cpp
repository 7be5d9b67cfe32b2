/*
 * Describes the navigation toolbar as a table of buttons, builds a QToolBar from that table, and
 * gives its buttons icons from a separate image list. When a button is built, its 1-based picture
 * number goes into a dynamic property, and applyImageList reads that property later, so the
 * toolbar has to be built before the images are applied. Rows with a null key become separators,
 * which still count as actions, so toolbarButton's 1-based indexes follow the table row for row.
 */
#include "browser/navigationtoolbar.h"

#include "geometry/twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

namespace {

// Dynamic property that links each action to its picture number between buildNavigationToolbar and
// applyImageList.
constexpr auto PictureProperty = "picture";

// Uses the same context as the QT_TRANSLATE_NOOP markers, so the marked texts are found at run
// time.
QString translated(const char *text)
{
    return QCoreApplication::translate("NavigationToolbar", text);
}

} // namespace

const QList<ToolbarButton> &toolbarButtons()
{
    // Built once, on the first call. The picture numbers index ImageList's files in order: Back's
    // 1 is "left" and Home's 5 is "home".
    static const QList<ToolbarButton> buttons = {
        {"back", QT_TRANSLATE_NOOP("NavigationToolbar", "Back"), 1,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Back")},
        {"forward", QT_TRANSLATE_NOOP("NavigationToolbar", "Forward"), 2,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Forward")},
        {"stop", QT_TRANSLATE_NOOP("NavigationToolbar", "Stop"), 3,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Stop")},
        {"refresh", QT_TRANSLATE_NOOP("NavigationToolbar", "Refresh"), 4,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Refresh")},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {"home", QT_TRANSLATE_NOOP("NavigationToolbar", "Home"), 5,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Home")},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {nullptr, nullptr, 0, nullptr},
        {"one", QT_TRANSLATE_NOOP("NavigationToolbar", "My favorite site"), 6,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 1")},
        {"two", QT_TRANSLATE_NOOP("NavigationToolbar", "My 2nd favorite site"), 7,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 2")},
        {"three", QT_TRANSLATE_NOOP("NavigationToolbar", "My 3rd favorite site"), 8,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 3")},
        {"four", QT_TRANSLATE_NOOP("NavigationToolbar", "My 4th favorite site"), 9,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 4")},
        {"five", QT_TRANSLATE_NOOP("NavigationToolbar", "My 5th favorite site"), 10,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 5")},
        {"six", QT_TRANSLATE_NOOP("NavigationToolbar", "My 6th favorite site"), 11,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 6")},
        {"seven", QT_TRANSLATE_NOOP("NavigationToolbar", "My 7th favorite site"), 12,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 7")},
        {"eight", QT_TRANSLATE_NOOP("NavigationToolbar", "My 8th favorite site"), 13,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 8")},
        {"nine", QT_TRANSLATE_NOOP("NavigationToolbar", "My 9th favorite site"), 14,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 9")},
        {"ten", QT_TRANSLATE_NOOP("NavigationToolbar", "My 10th favorite site"), 15,
         QT_TRANSLATE_NOOP("NavigationToolbar", "Favourite button 10")},
    };
    return buttons;
}

ImageList::ImageList()
{
    // The order has to match the picture numbers in toolbarButtons(); moving a file changes which
    // button shows it.
    static const char *const files[] = {"left", "right", "stop", "refresh", "home",
                                        "one", "two", "three", "four", "five",
                                        "six", "seven", "eight", "nine", "ten"};
    // SVG icons render lazily, at the size they are first shown.
    for (const char *file : files)
        m_pictures.append(QIcon(QLatin1String(":/icons/") + QLatin1String(file) + QLatin1String(".svg")));
}

QToolBar *buildNavigationToolbar(QWidget *parent)
{
    auto *toolbar = new QToolBar(parent);
    toolbar->setObjectName(QStringLiteral("Toolbar1"));
    toolbar->setAccessibleName(translated(QT_TRANSLATE_NOOP("NavigationToolbar", "Navigation")));
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setIconSize(QSize(32, 32));
    toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarButton &button : toolbarButtons()) {
        // A separator is still an entry in actions(), which is why index 7 of the toolbar is Home
        // and not 5.
        if (!button.key) {
            toolbar->addSeparator();
            continue;
        }
        QAction *action = toolbar->addAction(QString());
        action->setObjectName(QLatin1String(button.key));
        action->setToolTip(translated(button.tooltip));
        // The tag starts empty for every button.
        action->setData(QString()); // the button's tag
        // Separators never get this property.
        action->setProperty(PictureProperty, button.picture);
        // widgetForAction can return null, so the per-widget setup runs only when a widget exists.
        if (QWidget *widget = toolbar->widgetForAction(action)) {
            // Pictures only: the name says what the button does, and the
            // tooltip, which the favourite slots rewrite, is the description.
            widget->setObjectName(QLatin1String(button.key));
            widget->setAccessibleName(translated(button.name));
            // Tool bars keep their buttons out of the Tab chain; Back, Forward,
            // Stop, Refresh and Home have no menu item, so without this they
            // would be out of a keyboard user's reach.
            widget->setFocusPolicy(Qt::TabFocus);
            // A fixed size from design measures in twips, converted to pixels, so every button is
            // the same size whatever its icon.
            widget->setFixedSize(Twips::toPixels(585), Twips::toPixels(570));
        }
    }
    // Only the back button has a caption: one blank.
    toolbarButton(toolbar, 1)->setText(QStringLiteral(" "));
    return toolbar;
}

void applyImageList(QToolBar *toolbar, const ImageList &images)
{
    for (QAction *action : toolbar->actions()) {
        // A separator has no picture property, so toInt() yields 0 and the range check skips it.
        const int picture = action->property(PictureProperty).toInt();
        // Accepts 1 to count(). With 15 icons, 15 passes; a 16 would be skipped instead of
        // reaching an out-of-range at() inside picture().
        if (picture > 0 && picture <= images.count())
            action->setIcon(images.picture(picture));
    }
}

QAction *toolbarButton(QToolBar *toolbar, int index)
{
    const QList<QAction *> actions = toolbar->actions();
    // Index 1 is Back, index 7 is Home (after four buttons and two separators), and 0 or anything
    // past the last action gives nullptr.
    return index >= 1 && index <= actions.size() ? actions.at(index - 1) : nullptr;
}

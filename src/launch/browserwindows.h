#pragma once

#include "ports/windowlist.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class PopupWindow;
class frmBrowser;

/// The program's windows: its main windows, one per address of a launch,
/// one more on the user's request, each a whole main window with its own
/// view and handlers on the program's one settings store; and the pop-up
/// windows that pages open. The one list of them: the windows ask it for
/// each other. Closed windows delete themselves; those still open at the
/// end go with this object.
class BrowserWindows : public QObject, public WindowList
{
    Q_OBJECT
public:
    /// Builds a main window on its own view, not yet shown.
    using WindowMaker = std::function<frmBrowser *()>;

    explicit BrowserWindows(WindowMaker maker, QObject *parent = nullptr);
    ~BrowserWindows() override;

    /// Opens a window for each target (Launch::targets()), in order; with
    /// none, one window on the home page. Returns the windows opened.
    QList<frmBrowser *> open(const QStringList &targets);
    /// Opens a window whose view already holds a page that asked for it.
    frmBrowser *openForPage();
    /// Shows popup, placed and sized by the caller, and keeps it in the list.
    void showPopup(PopupWindow *popup);
    /// The open main windows, oldest first.
    QList<frmBrowser *> windows() const;

    QList<QWidget *> mainWindows() const override;
    QList<QWidget *> popups() const override;

private:
    /// Builds a window, lets prepare choose its first page, and shows it.
    frmBrowser *show(const std::function<void(frmBrowser *)> &prepare);

    WindowMaker m_maker;
    QList<QPointer<frmBrowser>> m_windows;
    QList<QPointer<PopupWindow>> m_popups;
};

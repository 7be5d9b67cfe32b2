/*
 * Keeps the main windows and pop-ups in lists of guarded pointers, so that a window that deletes
 * itself on closing drops out of them. Each main window comes from the maker and goes through
 * show(), which cascades it by the number of open windows and has its Ctrl+N open another. The
 * destructor deletes the windows still open, pop-ups before main windows.
 */
#include "launch/browserwindows.h"

#include "browser/frmbrowser.h"
#include "browser/popupwindow.h"
#include "geometry/centredwindow.h"

namespace {

/// The windows of list that are still there.
template <typename Window>
QList<Window *> remaining(const QList<QPointer<Window>> &list)
{
    QList<Window *> open;
    for (const QPointer<Window> &window : list) {
        if (window)
            open.append(window);
    }
    return open;
}

} // namespace

BrowserWindows::BrowserWindows(WindowMaker maker, QObject *parent)
    : QObject(parent)
    , m_maker(std::move(maker))
{
}

BrowserWindows::~BrowserWindows()
{
    // Pop-ups first: a page's pop-up may hold on to the page that opened it.
    qDeleteAll(remaining(m_popups));
    qDeleteAll(remaining(m_windows));
}

QList<frmBrowser *> BrowserWindows::open(const QStringList &targets)
{
    // No targets still opens one window, asking nothing of it.
    if (targets.isEmpty())
        return {show([](frmBrowser *) {})};
    QList<frmBrowser *> opened;
    for (const QString &target : targets)
        opened.append(show([&target](frmBrowser *window) { window->openFirst(target); }));
    return opened;
}

frmBrowser *BrowserWindows::openForPage()
{
    return show([](frmBrowser *window) { window->keepFirstPage(); });
}

void BrowserWindows::showPopup(PopupWindow *popup)
{
    // Closed pop-ups are purged so that the list does not grow with them.
    m_popups.removeAll(nullptr);
    m_popups.append(popup);
    popup->show();
    popup->activateWindow();
}

QList<frmBrowser *> BrowserWindows::windows() const
{
    return remaining(m_windows);
}

QList<QWidget *> BrowserWindows::mainWindows() const
{
    const QList<frmBrowser *> open = remaining(m_windows);
    // The same windows, as QWidget pointers.
    return {open.cbegin(), open.cend()};
}

QList<QWidget *> BrowserWindows::popups() const
{
    const QList<PopupWindow *> open = remaining(m_popups);
    return {open.cbegin(), open.cend()};
}

frmBrowser *BrowserWindows::show(const std::function<void(frmBrowser *)> &prepare)
{
    // Purged first, so the cascade counts only the windows still open.
    m_windows.removeAll(nullptr);
    frmBrowser *window = m_maker();
    // Deleting on close is what turns the guarded pointers null.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Counted before the append, so the first window gets position 0.
    window->centring()->cascade(int(m_windows.size()));
    // Ctrl+N: a new window on the home page.
    connect(window, &frmBrowser::newWindowRequested, this, [this] { open({}); });
    prepare(window);
    m_windows.append(window);
    window->show();
    window->activateWindow();
    return window;
}

#include "launch/browserwindows.h"

#include "browser/frmbrowser.h"
#include "geometry/centredwindow.h"

BrowserWindows::BrowserWindows(WindowMaker maker, QObject *parent)
    : QObject(parent)
    , m_maker(std::move(maker))
{
}

BrowserWindows::~BrowserWindows()
{
    for (const QPointer<frmBrowser> &window : std::as_const(m_windows))
        delete window.data();
}

QList<frmBrowser *> BrowserWindows::open(const QStringList &targets)
{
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

QList<frmBrowser *> BrowserWindows::windows() const
{
    QList<frmBrowser *> open;
    for (const QPointer<frmBrowser> &window : m_windows) {
        if (window)
            open.append(window);
    }
    return open;
}

frmBrowser *BrowserWindows::show(const std::function<void(frmBrowser *)> &prepare)
{
    m_windows.removeAll(nullptr);
    frmBrowser *window = m_maker();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->centring()->cascade(int(m_windows.size()));
    // Ctrl+N: a new window on the home page.
    connect(window, &frmBrowser::newWindowRequested, this, [this] { open({}); });
    prepare(window);
    m_windows.append(window);
    window->show();
    window->activateWindow();
    return window;
}

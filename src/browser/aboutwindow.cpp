#include "browser/aboutwindow.h"

#include "about/frmabout.h"
#include "ports/webview.h"

AboutWindow::AboutWindow(ShellServices *shell, QObject *parent)
    : QObject(parent)
    , m_shell(shell)
{
}

AboutWindow::~AboutWindow()
{
    // It has no owner: it would outlive the shell services it uses.
    delete m_window.data();
}

void AboutWindow::show(WebView *target)
{
    follow(target);
    // Without an owner and not modal: the main windows stay usable, and
    // the links change the page one of them shows.
    if (m_window) {
        m_window->raise();
        m_window->activateWindow();
        return;
    }
    m_window = new frmAbout(m_shell);
    // The program ends with its last main window, not with this one.
    m_window->setAttribute(Qt::WA_QuitOnClose, false);
    connect(m_window, &frmAbout::navigateRequested, this, [this](const QString &address) {
        if (m_target)
            m_target->navigate(address);
    });
    m_window->Form_Load();
    m_window->show();
}

frmAbout *AboutWindow::window() const
{
    return m_window;
}

void AboutWindow::follow(WebView *target)
{
    m_target = target;
}

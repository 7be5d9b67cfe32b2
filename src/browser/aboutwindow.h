#pragma once

#include <QObject>
#include <QPointer>

class ShellServices;
class WebView;
class frmAbout;

/// The program's one About window, shared by its main windows: choosing
/// About in any of them opens it, or brings the open one to the front. Its
/// links open in the main window that was active last.
class AboutWindow : public QObject
{
    Q_OBJECT
public:
    /// shell opens the support line's mail program.
    explicit AboutWindow(ShellServices *shell, QObject *parent = nullptr);
    ~AboutWindow() override;

    /// Shows the About window, built afresh when none is open, with its
    /// links going to target.
    void show(WebView *target);
    /// The links go to target from now on.
    void follow(WebView *target);
    /// The window while it is open.
    frmAbout *window() const;

private:
    ShellServices *m_shell;
    QPointer<frmAbout> m_window;
    QPointer<WebView> m_target;
};

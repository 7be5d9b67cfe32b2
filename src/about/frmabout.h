#pragma once

#include <QDialog>

class CentredWindow;
class LinkLabel;
class QLabel;
class QPushButton;
class ShellServices;

/// The About window: the program's name, title and version, a tag line and
/// the maker's links. The links do not open a browser of their own: they
/// ask the main window's web view to go there (navigateRequested), and the
/// support line opens a new message in the user's mail program. A dialog
/// to a screen reader, though it has no owner and is not modal.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    /// The maker's site, without a path.
    static QString makerSite();
    /// The maker's support address.
    static QString supportAddress();

    /// Builds the window at its design; shell opens the mail program.
    explicit frmAbout(ShellServices *shell, QWidget *parent = nullptr);

    /// Fills in the title and version and centres the window.
    void Form_Load();

    void cmdOK_Click();
    void imgsei_Click();
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    void Label6_Click();

signals:
    /// A link asks the main window's web view to open address.
    void navigateRequested(const QString &address);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    LinkLabel *link(const QString &text, const char *name, QRect twipsRect, void (frmAbout::*onClick)());

    ShellServices *m_shell;
    CentredWindow *m_centring;
    QLabel *m_title = nullptr;
    QLabel *m_version = nullptr;
    QPushButton *m_ok = nullptr;
};

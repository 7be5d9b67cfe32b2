#pragma once

#include <QObject>

class Dialogs;
class MenuTree;
class WebView;

/// The File menu's document commands: Open, Save, Print and Print Preview.
/// Open asks for a local file and shows it; the others run the web view's
/// own commands, which ask their own questions.
class DocumentCommands : public QObject
{
    Q_OBJECT
public:
    /// Wires the four items of menus to view, asking through dialogs.
    DocumentCommands(const MenuTree &menus, WebView *view, Dialogs *dialogs, QObject *parent);

    /// Asks for a web file and shows it; Cancel leaves the page as it is.
    void mnuopen_Click();
    /// Saves the page where and how the user chooses.
    void mnusave_Click();
    /// Prints the page on the printer the user chooses.
    void mnuprint_Click();
    /// Shows how the page will print.
    void mnuprintpreview_Click();

private:
    WebView *m_view;
    Dialogs *m_dialogs;
};

#include "browser/documentcommands.h"

#include "menu/menutree.h"
#include "ports/dialogs.h"
#include "ports/webview.h"

#include <QAction>

DocumentCommands::DocumentCommands(const MenuTree &menus, WebView *view, Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_dialogs(dialogs)
{
    static constexpr struct
    {
        const char *item;
        void (DocumentCommands::*handler)();
    } Items[] = {
        {"mnuopen", &DocumentCommands::mnuopen_Click},
        {"mnusave", &DocumentCommands::mnusave_Click},
        {"mnuprint", &DocumentCommands::mnuprint_Click},
        {"mnuprintpreview", &DocumentCommands::mnuprintpreview_Click},
    };
    for (const auto &item : Items)
        connect(menus.action(QLatin1String(item.item)), &QAction::triggered, this, item.handler);
}

void DocumentCommands::mnuopen_Click()
{
    // The focus stays with the page: the dialog hands it back when it closes.
    m_view->setFocus();
    // "*.hmt" in the description is how the filter has always read; the
    // pattern list after the bar is what matches files, and no translation
    // may change it.
    const QString filter = tr("All Internet Files (*.hmt,*.html,*.asp,*.shtml,*.js,*.dhtml)")
        + QStringLiteral(" | *.htm;*.html;*.asp;*.shtml;*.js;*.dhtml");
    const QString path = m_dialogs->openFile(filter);
    if (!path.isEmpty())
        m_view->navigate(path);
}

void DocumentCommands::mnusave_Click()
{
    m_view->execWB(WebView::SaveAs, 0);
}

void DocumentCommands::mnuprint_Click()
{
    m_view->setFocus();
    m_view->execWB(WebView::Print, 0);
}

void DocumentCommands::mnuprintpreview_Click()
{
    m_view->setFocus();
    m_view->execWB(WebView::PrintPreview, 0);
}

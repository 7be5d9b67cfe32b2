/*
 * Serves the two favourites menu items: one shows the shell's favourites folder in the web view,
 * the other files the address typed in the combo box there as a shortcut. The add path runs from
 * the box's text through the name dialog to a shortcut write, which is repeated with replacing
 * allowed only after the user says Yes. Failures of either item end in a message box through tell.
 */
#include "browser/systemfavourites.h"

#include "menu/menutree.h"
#include "ports/dialogs.h"
#include "ports/shellservices.h"
#include "ports/webview.h"
#include "shell/favouritesfolder.h"
#include "shell/itemidlist.h"

#include <QAction>
#include <QComboBox>
#include <QUrl>

SystemFavourites::SystemFavourites(const MenuTree &menus, QComboBox *Combo1, WebView *view, Dialogs *dialogs,
                                   ShellServices *shell, QObject *parent)
    : QObject(parent)
    , m_combo(Combo1)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_shell(shell)
{
    connect(menus.action(QStringLiteral("mnuiefavorites")), &QAction::triggered, this,
            &SystemFavourites::mnuiefavorites_Click);
    connect(menus.action(QStringLiteral("mnuaddtoiefavorites")), &QAction::triggered, this,
            &SystemFavourites::mnuaddtoiefavorites_Click);
}

void SystemFavourites::mnuiefavorites_Click()
{
    const QByteArray list = m_shell->favouritesFolderIdList();
    // A size of 0 means the bytes could not be measured as a list.
    const qsizetype size = ItemIdList::ItemIdListSize(list);
    // A list that cannot be measured names no folder (the folder could not
    // be made): open nothing, but say so.
    if (size == 0) {
        tell(tr("Brawlscope cannot find your favorites folder."));
        return;
    }
    // Only the measured prefix of the shell's bytes is passed on, so nothing past the list's end
    // reaches the view.
    if (!m_view->navigate2(list.first(size)))
        tell(tr("Brawlscope cannot show your favorites folder."));
}

void SystemFavourites::mnuaddtoiefavorites_Click()
{
    // The text in the box, which may be a new address the user typed rather
    // than the page on display.
    const QString typed = m_combo->currentText().trimmed();
    // fromUserInput also accepts a bare host, such as a typed site name, and gives it a scheme, so
    // a box text without one still yields an address.
    const QUrl address = QUrl::fromUserInput(typed);
    // No address, nothing to add: nothing failed, so nothing is said.
    if (typed.isEmpty() || !address.isValid())
        return;
    const QString title = m_view->locationName();
    // The name field is preset with the page title, or with the address itself when the title is
    // blank.
    const QString name = m_dialogs->addFavourite(title.trimmed().isEmpty() ? address.toString() : title,
                                                 address.toString());
    // An empty name is how the dialog answers Cancel.
    if (name.isEmpty())
        return;

    const QString fileName = FavouritesFolder::shortcutFileName(name);
    const QByteArray content = FavouritesFolder::shortcutText(address);
    // The first write may not replace, so a favourite with the same file name comes back as
    // AlreadyExists instead of being overwritten.
    FavouriteWrite written = m_shell->writeFavourite(fileName, content, false);
    if (written.outcome == FavouriteWrite::AlreadyExists) {
        const QString question = tr("You already have a favorite called \"%1\". Replace it?")
                                     .arg(FavouritesFolder::titleOfFileName(fileName));
        if (!m_dialogs->confirm(question, tr("Brawlscope")))
            return;
        // Only after Yes is the same shortcut written again, now allowed to replace the old one.
        written = m_shell->writeFavourite(fileName, content, true);
    }
    // Any outcome but Written, including a second AlreadyExists, is reported with the shell's
    // error text.
    if (written.outcome != FavouriteWrite::Written)
        tell(tr("The favorite \"%1\" was not added. %2")
                 .arg(FavouritesFolder::titleOfFileName(fileName), written.error));
}

void SystemFavourites::tell(const QString &text)
{
    m_dialogs->messageBox(text, tr("Brawlscope"));
}

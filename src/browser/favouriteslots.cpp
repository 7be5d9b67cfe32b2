/*
 * Ties each of the ten favourite slots to its stored address, its toolbar button and its two menu
 * items. The constructor connects "mnu" + n to editSlot and "mnuf" + n to visitOrCaptureSlot. The
 * settings store, under the Home section, is the only record of an address, and each tooltip is
 * rewritten whenever that record changes. Edit and capture both save first and then set the
 * tooltip, and restoreTooltips gives the buttons their text at start. Slot numbers run from 1 to
 * Count throughout, and arrays are indexed with slot - 1.
 */
#include "browser/favouriteslots.h"

#include "browser/navigationtoolbar.h"
#include "menu/menutree.h"
#include "ports/dialogs.h"
#include "ports/settingsstore.h"
#include "ports/webview.h"
#include "settings/settingskeys.h"

#include <QAction>
#include <QToolBar>

namespace SK = SettingsKeys;

namespace {

/// The favourite button of slot n is toolbar button 13 + n.
constexpr int FirstButtonBeforeSlots = 13;

/// What the edit command of each slot asks; slot 3's title has its own
/// spelling.
struct EditTexts
{
    const char *prompt;
    const char *title;
};

// Indexed by slot - 1; each prompt ends in a blank that its title lacks.
constexpr EditTexts SlotEditTexts[FavouriteSlots::Count] = {
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 2nd favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 2nd favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 3rd favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 3rdd favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 4th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 4th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 5th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 5th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 6th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 6th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 7th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 7th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 8th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 8th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 9th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 9th favorite website")},
    {QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 10th favorite website "),
     QT_TRANSLATE_NOOP("FavouriteSlots", "Enter the URL of your 10th favorite website")},
};

} // namespace

FavouriteSlots::FavouriteSlots(QToolBar *Toolbar1, const MenuTree &menus, WebView *view, SettingsStore *store,
                               Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_toolbar(Toolbar1)
    , m_view(view)
    , m_store(store)
    , m_dialogs(dialogs)
{
    // Each lambda captures its own slot number, so item "mnuf3" visits slot 3 whatever order the
    // items fire in.
    for (int slot = 1; slot <= Count; ++slot) {
        const QString number = QString::number(slot);
        connect(menus.action(QStringLiteral("mnu") + number), &QAction::triggered, this,
                [this, slot] { editSlot(slot); });
        connect(menus.action(QStringLiteral("mnuf") + number), &QAction::triggered, this,
                [this, slot] { visitOrCaptureSlot(slot); });
    }
}

// Static: it reads the shared button list rather than this window's toolbar. For slot 1 it
// compares key with buttons.at(13), and for slot 10 with buttons.at(22); no match gives 0.
int FavouriteSlots::slotOfKey(const QString &key)
{
    const QList<ToolbarButton> &buttons = toolbarButtons();
    for (int slot = 1; slot <= Count; ++slot) {
        if (key == QLatin1String(buttons.at(FirstButtonBeforeSlots + slot - 1).key))
            return slot;
    }
    return 0;
}

QAction *FavouriteSlots::button(int slot) const
{
    // Slot 1 is toolbar button 14 and slot 10 is button 23.
    return toolbarButton(m_toolbar, FirstButtonBeforeSlots + slot);
}

void FavouriteSlots::restoreTooltips()
{
    for (int slot = 1; slot <= Count; ++slot)
        button(slot)->setToolTip(m_store->getSetting(SK::Home, SK::favouriteKey(slot), SK::favouriteTooltipDefault(slot)));
}

void FavouriteSlots::editSlot(int slot)
{
    const EditTexts &texts = SlotEditTexts[slot - 1];
    // The dialog opens with the stored address, or empty when none was ever saved.
    const QString stored = m_store->getSetting(SK::Home, SK::favouriteKey(slot), QString());
    const QString answer =
        m_dialogs->inputBox(tr(texts.prompt), tr(texts.title), stored);
    // An empty answer changes nothing, so a slot cannot be cleared from here; the old address and
    // tooltip stay.
    if (answer.isEmpty())
        return;
    m_store->saveSetting(SK::Home, SK::favouriteKey(slot), answer);
    button(slot)->setToolTip(answer);
}

void FavouriteSlots::visitOrCaptureSlot(int slot)
{
    // Any text, blanks included, is an address; only "" leaves the slot empty.
    const QString address = m_store->getSetting(SK::Home, SK::favouriteKey(slot), QString());
    // An empty slot is filled instead of visited, so the first click on it saves the page on
    // display.
    if (address.isEmpty())
        capture(slot);
    else
        m_view->navigate(address);
}

void FavouriteSlots::capture(int slot)
{
    // Reads the view's current address; an empty one means no page has been shown.
    const QString address = m_view->locationURL();
    if (address.isEmpty()) {
        // Nothing is on display yet: store nothing, and claim no addition.
        m_dialogs->messageBox(
            tr("There is no page on display yet, so nothing was added to favorite button %1.").arg(slot),
            tr("Brawlscope"));
        return;
    }
    // Stored first, so the slot is set even while the message is open.
    m_store->saveSetting(SK::Home, SK::favouriteKey(slot), address);
    // Two blanks after the first stop. One pass of arg(), so an address
    // holding "%2" stays as it is.
    m_dialogs->messageBox(tr("You added %1 to favorite button %2.  To access the website in the future, "
                             "simply click on button %2.")
                              .arg(address, QString::number(slot)),
                          tr("%1 was added to your favorites").arg(m_view->locationName()));
    // The tooltip now shows the captured address, as restoreTooltips would at the next start.
    button(slot)->setToolTip(address);
}

#include "browser/colourcommands.h"

#include "browser/browserlog.h"
#include "browser/colourvalue.h"
#include "menu/menutree.h"
#include "ports/dialogs.h"
#include "ports/settingsstore.h"
#include "settings/settingskeys.h"

#include <QAction>
#include <QWidget>

namespace SK = SettingsKeys;

namespace {

enum Box { AddressBox, SearchBox };

/// One colour command: its menu item, the box and colour it changes, and
/// the key the choice is stored under.
struct ColourCommand
{
    const char *item;
    Box box;
    QPalette::ColorRole role;
    const QString &key;
};

const ColourCommand Commands[] = {
    {"mnuchangefontcoloraddressbar", AddressBox, QPalette::Text, SK::AddressBarFontColor},
    {"mnuchangebackgroundcoloraddressbar", AddressBox, QPalette::Base, SK::AddressBarBackgroundColor},
    {"mnuchangefontcolorsearchbox", SearchBox, QPalette::Text, SK::SearchBoxFontColor},
    {"mnuchangebackgroundcolorsearchbox", SearchBox, QPalette::Base, SK::SearchBoxBackgroundColor},
};

void paint(QWidget *box, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = box->palette();
    palette.setColor(role, colour);
    box->setPalette(palette);
}

} // namespace

ColourCommands::ColourCommands(QWidget *addressBox, QWidget *searchBox, const MenuTree &menus, SettingsStore *store,
                               Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_addressBox(addressBox)
    , m_searchBox(searchBox)
    , m_store(store)
    , m_dialogs(dialogs)
{
    // The boxes are designed black on white, whatever the desktop's theme.
    for (QWidget *box : {m_addressBox, m_searchBox}) {
        paint(box, QPalette::Base, Qt::white);
        paint(box, QPalette::Text, Qt::black);
    }
    for (int command = 0; command < int(std::size(Commands)); ++command) {
        connect(menus.action(QLatin1String(Commands[command].item)), &QAction::triggered, this,
                [this, command] { chooseColour(command); });
    }
}

QWidget *ColourCommands::boxOf(int command) const
{
    return Commands[command].box == AddressBox ? m_addressBox : m_searchBox;
}

void ColourCommands::restore()
{
    // A stored "0" is black and is restored like any other colour; only an
    // absent or unreadable value leaves a box as designed.
    for (int command = 0; command < int(std::size(Commands)); ++command) {
        const ColourCommand &row = Commands[command];
        const QString stored = m_store->getSetting(SK::Home, row.key, QString());
        if (const std::optional<QColor> colour = ColourValue::fromText(stored))
            paint(boxOf(command), row.role, *colour);
        else if (!stored.isEmpty())
            qCWarning(lcBrowser, "the stored colour %s=\"%s\" is no colour: the box keeps its design colour",
                      qUtf8Printable(row.key), qUtf8Printable(stored));
    }
}

void ColourCommands::chooseColour(int command)
{
    QColor chosen;
    if (!m_dialogs->chooseColour(m_dialogColour, &chosen))
        return;
    m_dialogColour = chosen;
    // Shown first, then stored, so the box changes even if the store fails.
    const ColourCommand &row = Commands[command];
    paint(boxOf(command), row.role, chosen);
    m_store->saveSetting(SK::Home, row.key, ColourValue::toText(chosen));
}

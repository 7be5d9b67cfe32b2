#include "browser/colourcommands.h"

#include "browser/colourvalue.h"
#include "ports/settingsstore.h"
#include "settings/settingskeys.h"

#include <QWidget>

namespace SK = SettingsKeys;

ColourCommands::ColourCommands(QWidget *addressBox, QWidget *searchBox, SettingsStore *store, QObject *parent)
    : QObject(parent)
    , m_addressBox(addressBox)
    , m_searchBox(searchBox)
    , m_store(store)
{
}

void ColourCommands::restore()
{
    // A stored "0" is black and is restored like any other colour; only an
    // absent or unreadable value leaves a box as designed.
    const struct
    {
        QWidget *box;
        QPalette::ColorRole role;
        const QString &key;
    } stored[] = {
        {m_addressBox, QPalette::Text, SK::AddressBarFontColor},
        {m_addressBox, QPalette::Base, SK::AddressBarBackgroundColor},
        {m_searchBox, QPalette::Text, SK::SearchBoxFontColor},
        {m_searchBox, QPalette::Base, SK::SearchBoxBackgroundColor},
    };
    for (const auto &[box, role, key] : stored) {
        if (const std::optional<QColor> colour = ColourValue::fromText(m_store->getSetting(SK::Home, key, QString()))) {
            QPalette palette = box->palette();
            palette.setColor(role, *colour);
            box->setPalette(palette);
        }
    }
}

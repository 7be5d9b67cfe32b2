#pragma once

#include <QCoreApplication>
#include <QString>

/// Sections, keys and defaults of everything the browser remembers.
namespace SettingsKeys {

inline constexpr auto ApplicationName = "Brawlscope";

inline const QString Home = QStringLiteral("Home");
inline const QString MostRecentUrl = QStringLiteral("MRURL");
inline const QString ComboCount = QStringLiteral("cbocount");

inline const QString Engine = QStringLiteral("Engine");
inline const QString Address = QStringLiteral("Address");
inline const QString AddressBarFontColor = QStringLiteral("Addressbarfontcolor");
inline const QString AddressBarBackgroundColor = QStringLiteral("Addressbarbackgroundcolor");
inline const QString SearchBoxFontColor = QStringLiteral("Searchboxfontcolor");
inline const QString SearchBoxBackgroundColor = QStringLiteral("Searchboxbackgroundcolor");
inline const QString LastAddress = QStringLiteral("0");
inline const QString Count = QStringLiteral("count");

inline const QString DefaultEngine = QStringLiteral("google");

/// The start page the program serves itself, on the maker's host.
inline const QString DefaultHomeAddress =
    QStringLiteral("brawlscope://www.velmora.example/brawlscope/brawlscope.shtml");

/// "Address1" .. "Address10": the key of favourite slot n.
inline QString favouriteKey(int slot) { return Address + QString::number(slot); }

/// The tooltip of an unprogrammed favourite button.
inline QString favouriteTooltipDefault(int slot)
{
    return QCoreApplication::translate("SettingsKeys", "Click here to add current website to favorite #%1").arg(slot);
}

} // namespace SettingsKeys

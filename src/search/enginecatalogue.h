#pragma once

#include <QList>
#include <QString>

/// One search engine: how its result address is formed and how its menu
/// item and the search label behave.
struct EngineEntry
{
    QString key;     ///< stored engine key, compared exactly; "" is a key of its own
    QString prefix;  ///< address text before the keyword
    QString suffix;  ///< fixed address text after the keyword, often empty
    const char *menuItem;         ///< objectName of the engine menu item selecting it, or nullptr
    int group;                    ///< menu group 1 or 2; 0 without a menu item
    const char *selectionCaption; ///< search label text when the item is clicked; nullptr keeps the label
    const char *startCaption;     ///< search label text at start for this stored key; nullptr keeps the default
    const char *startCheck;       ///< objectName of the item checked at start for this key, or nullptr
};

/// All known engines, in menu order; keys are unique.
const QList<EngineEntry> &engineCatalogue();

/// The engine whose key equals key exactly, or nullptr.
const EngineEntry *FindEngine(const QString &key);

/// The result address of entry for keyword; the keyword is percent-encoded as UTF-8.
QString BuildSearchUrl(const EngineEntry &entry, const QString &keyword);

/// A caption of the catalogue (selectionCaption, startCaption) as the user
/// reads it: translated in context EngineCatalogue.
QString engineCaption(const char *caption);

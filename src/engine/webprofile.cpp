#include "engine/webprofile.h"

#include "engine/enginelog.h"

#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

constexpr char StorageName[] = "Brawlscope";

} // namespace

WebProfile::Folders WebProfile::userFolders()
{
    // Qt writes a named profile's first preferences to the application's
    // data folder + "/QtWebEngine/<name>" before its folder can be set. With
    // the program's name that is this folder, so the profile is all in one.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return {data + QStringLiteral("/Brawlscope/QtWebEngine/") + QLatin1String(StorageName),
            cache + QStringLiteral("/Brawlscope")};
}

WebProfile::WebProfile(const Folders &folders)
    : m_lock(folders.storage)
{
    switch (m_lock.outcome()) {
    case ProfileLock::Held:
        m_profile = std::make_unique<QWebEngineProfile>(QLatin1String(StorageName));
        m_profile->setPersistentStoragePath(folders.storage);
        m_profile->setCachePath(folders.cache);
        // Session cookies end with the process, as in other browsers.
        m_profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
        break;
    case ProfileLock::HeldElsewhere:
        qCWarning(lcEngine, "another Brawlscope is running on %s: this one keeps no logins or site data",
                  qUtf8Printable(folders.storage));
        break;
    case ProfileLock::Unwritable:
        qCWarning(lcEngine, "this Brawlscope keeps no logins or site data");
        break;
    }
    if (!m_profile)
        m_profile = std::make_unique<QWebEngineProfile>();
    // PDF files show in the page, in the engine's own viewer, instead of
    // being downloaded.
    QWebEngineSettings *settings = m_profile->settings();
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, true);
}

WebProfile::~WebProfile() = default;

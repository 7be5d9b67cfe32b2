#pragma once

#include "enginepure/profilelock.h"

#include <QString>

#include <memory>

class QWebEngineProfile;

/// The engine profile every view of the program shows its pages in: one
/// named, persistent profile that keeps logins, cookies, site storage and the
/// HTTP cache across sessions. Only one process may open it; a process that
/// finds it held by another one runs off the record instead, keeping nothing,
/// so that it neither damages nor blocks the first.
class WebProfile
{
public:
    /// Where the profile keeps its data.
    struct Folders
    {
        QString storage; ///< Cookies, site storage, service workers, visited links.
        QString cache;   ///< The HTTP cache.
    };

    /// The user's folders: below ${XDG_DATA_HOME:-~/.local/share}/Brawlscope
    /// and ${XDG_CACHE_HOME:-~/.cache}/Brawlscope.
    static Folders userFolders();

    /// Opens the profile on folders, or an off-the-record one when another
    /// process holds them or they cannot be written (said on stderr).
    explicit WebProfile(const Folders &folders);
    ~WebProfile();

    /// The profile to build every page on; it outlives them all.
    QWebEngineProfile *profile() const { return m_profile.get(); }
    /// Held when the profile keeps what pages store; otherwise it is off the
    /// record, and this says why.
    ProfileLock::Outcome claim() const { return m_lock.outcome(); }

private:
    // Declared first, so the lock is released only after the profile closed.
    ProfileLock m_lock;
    std::unique_ptr<QWebEngineProfile> m_profile;
};

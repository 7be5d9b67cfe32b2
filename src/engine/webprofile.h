#pragma once

#include "engine/certificateexceptions.h"
#include "engine/standinpages.h"
#include "enginepure/profilelock.h"

#include <QString>

#include <memory>

class QWebEngineProfile;

/// The engine profile every view of the program shows its pages in: one
/// named, persistent profile that keeps logins, cookies, site storage and the
/// HTTP cache across sessions. Only one process may open it; a process that
/// finds it held by another one runs off the record instead, keeping nothing,
/// so that it neither damages nor blocks the first. It also keeps what the
/// profile's views share for the run: the stand-in pages and the
/// certificate exceptions.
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
    /// The pages shown in place of the profile's pages that cannot be shown.
    StandInPages *standIns() { return &m_standIns; }
    /// The hosts whose certificate errors the user chose to pass.
    CertificateExceptions *certificateExceptions() { return &m_certificateExceptions; }

private:
    // Declared before the profile, so the lock is released, and the stand-ins
    // go, only after the profile closed.
    ProfileLock m_lock;
    StandInPages m_standIns;
    CertificateExceptions m_certificateExceptions;
    std::unique_ptr<QWebEngineProfile> m_profile;
};

#pragma once

class QUrl;

/// The desktop's shell: the user's browser favourites folder and the
/// desktop's own handlers for addresses (a mailto: address opens a new
/// message in the user's mail program).
class ShellServices
{
public:
    virtual ~ShellServices() = default;

    /// Asks the desktop to open url with the user's program for it; the
    /// result is not examined.
    virtual void openUrl(const QUrl &url) = 0;
};

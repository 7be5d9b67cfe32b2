#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QUrl>

/// A main window as the session file keeps it.
struct SessionWindow
{
    /// Place and size of the window when neither maximised nor full screen:
    /// where it goes back to from those states.
    QRect normalGeometry;
    bool maximised = false;
    bool fullScreen = false;
    /// The page's back and forward list, as the web engine serialises it;
    /// opaque here.
    QByteArray pageHistory;
    /// The page shown, for when pageHistory cannot be loaded.
    QUrl address;
    bool operator==(const SessionWindow &) const = default;
};

/// The normal windows open at one moment, in the order they were opened.
using Session = QList<SessionWindow>;

#include "shell/desktopshell.h"

#include <QDesktopServices>
#include <QUrl>

void DesktopShell::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

#pragma once

#include "ports/shellservices.h"

/// The shell services of a freedesktop.org desktop.
class DesktopShell final : public ShellServices
{
public:
    void openUrl(const QUrl &url) override;
};

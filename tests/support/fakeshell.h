#pragma once

#include "ports/shellservices.h"

#include <QStringList>
#include <QUrl>

/// Shell services that record what they are asked to do.
class FakeShell final : public ShellServices
{
public:
    void openUrl(const QUrl &url) override { opened.append(url.toString()); }

    QStringList opened; ///< Every address given to openUrl, in order.
};

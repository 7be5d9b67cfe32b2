#pragma once

#include "ports/toolbarcompanion.h"

/// The companion the program ships with: it accepts the calls and puts
/// nothing into the toolbar.
class BuiltinToolbarCompanion final : public ToolbarCompanion
{
public:
    void attachToolbar(WId, QObject *) override {}
    void setToolbarFlag(int) override {}
    void detachToolbar() override {}
};

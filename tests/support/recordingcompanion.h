/*
 * Stands in for the toolbar companion: each call appends one line to calls in arrival order, and
 * attachToolbar also keeps its arguments so a test can check them.
 */
#pragma once

#include "ports/toolbarcompanion.h"

#include <QStringList>

#include <functional>

/// A toolbar companion that records its calls in order.
class RecordingCompanion final : public ToolbarCompanion
{
public:
    void attachToolbar(WId child, QObject *application) override
    {
        calls.append(QStringLiteral("attachToolbar"));
        attachedChild = child;
        attachedApplication = application;
    }
    void setToolbarFlag(int flag) override { calls.append(QStringLiteral("setToolbarFlag %1").arg(flag)); }
    void detachToolbar() override
    {
        calls.append(QStringLiteral("detachToolbar"));
        // An unset whileDetaching is skipped, so detaching only records the call unless a test
        // installs a hook.
        if (whileDetaching)
            whileDetaching();
    }

    QStringList calls;
    WId attachedChild = 0;
    QObject *attachedApplication = nullptr;
    std::function<void()> whileDetaching; ///< Runs inside detachToolbar.
};

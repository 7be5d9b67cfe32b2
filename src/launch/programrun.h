#pragma once

#include <functional>
#include <memory>

class frmSplash;
class TerminationSignals;

/// The program's run from its splash on: the splash's start-up sequence,
/// which shows the main windows (showMainWindows), then the event loop
/// until the last window closes. Returns the program's exit code.
///
/// A logout, kill or Ctrl+C (termination) ends the run as File › Exit does,
/// with exit code 0, whenever it comes: during the splash's wait, the wait
/// stops and no main window is shown. The splash, once closed, is
/// destroyed, so that it is gone from the accessibility tree.
int runProgram(TerminationSignals &termination, std::unique_ptr<frmSplash> splash,
               const std::function<void()> &showMainWindows);

// The program's run from its splash on, with everything but the engine:
// the termination signals, the splash and the event loop, as main() runs
// them. The splash's wait lasts until an event comes, as on a machine too
// slow to end it first: a signal sent once "splash shown" is printed comes
// during the wait. The main window it would show prints "main window shown".

#include "launch/frmsplash.h"
#include "launch/programrun.h"
#include "launch/terminationsignals.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TerminationSignals termination;
    auto splash = std::make_unique<frmSplash>();
    splash->setEventPass([] {
        static const bool told = std::puts("splash shown") >= 0 && std::fflush(stdout) == 0;
        Q_UNUSED(told)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    });
    return runProgram(termination, std::move(splash), [] {
        std::puts("main window shown");
        std::fflush(stdout);
    });
}

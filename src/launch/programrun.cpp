#include "launch/programrun.h"

#include "launch/frmsplash.h"
#include "launch/terminationsignals.h"

#include <QApplication>

int runProgram(TerminationSignals &termination, std::unique_ptr<frmSplash> splash,
               const std::function<void()> &showMainWindows)
{
    if (termination.isRequested())
        return 0;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, splash.get(), &frmSplash::stopStartUp);
    QObject::connect(&termination, &TerminationSignals::terminationRequested, qApp, [] {
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });
    splash->Form_Load(showMainWindows);
    // Until the event loop runs, exit() has no loop to end.
    if (termination.isRequested())
        return 0;
    // Not before the start-up sequence has returned: a key may have closed
    // the splash while the sequence still ran in it.
    splash.release()->deleteLater();
    return QApplication::exec();
}

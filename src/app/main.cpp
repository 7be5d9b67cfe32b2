#include "app/browserapplication.h"
#include "launch/frmsplash.h"
#include "launch/instanceguard.h"
#include "launch/programrun.h"
#include "launch/terminationsignals.h"
#include "version/version.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    BrowserApplication::prepareEngine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brawlscope"));
    QApplication::setApplicationVersion(QLatin1String(Version::Text));
    // Lets the task bar match the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRAWLSCOPE_APP_ID));

    // Qt's own options and the engine's are gone from the arguments by now.
    const Launch launch{app.arguments().mid(1), QDir::currentPath()};
    // Decided before anything of the engine is built: a start that hands
    // over ends at once and never touches the profile.
    InstanceGuard guard(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        + QStringLiteral("/Brawlscope"));
    if (guard.handOver(launch))
        return 0;

    // A logout, kill or Ctrl+C ends the program as Exit does, so that the
    // web profile keeps the logins of the session's last moments.
    TerminationSignals termination;

    BrowserApplication browser;
    QObject::connect(&guard, &InstanceGuard::launched, &browser.windows(),
                     [&browser](const Launch &later) { browser.openLaunch(later); });
    return runProgram(termination, std::make_unique<frmSplash>(),
                      [&browser, &launch] { browser.showMainWindow(launch); });
}

#include "app/browserapplication.h"
#include "app/frmsplash.h"
#include "engine/engineenvironment.h"
#include "version/version.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    EngineEnvironment::prepare(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brawlscope"));
    QApplication::setApplicationVersion(QLatin1String(Version::Text));
    // Lets the task bar match the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRAWLSCOPE_APP_ID));

    BrowserApplication browser;
    frmSplash splash;
    splash.Form_Load([&browser] { browser.showMainWindow(); });
    return app.exec();
}

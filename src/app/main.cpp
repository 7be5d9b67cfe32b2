#include "app/browserapplication.h"
#include "app/frmsplash.h"
#include "browser/engine/engineenvironment.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    EngineEnvironment::prepare();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brawlscope"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(BRAWLSCOPE_VERSION_MAJOR)
                                            .arg(BRAWLSCOPE_VERSION_MINOR)
                                            .arg(BRAWLSCOPE_VERSION_PATCH));

    BrowserApplication browser;
    frmSplash splash;
    splash.Form_Load([&browser] { browser.showMainWindow(); });
    return app.exec();
}

// The smallest Qt WebEngine window: loads the URL given on the command line,
// its title follows the page's, and a page's full-screen request fills the
// screen with it. The benchmark compares the browser with it.
// It passes the engine the browser's own sandbox flag and leaves everything else at
// Qt's defaults but for a persistent profile, which the browser has too: the
// browser's own setup is part of what the benchmark weighs.

#include "engine/engineenvironment.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineFullScreenRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdio>

int main(int argc, char *argv[])
{
    EngineEnvironment::turnOffSandboxAsRoot();
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: brawlscope-baseline URL\n", stderr);
        return 2;
    }

    // A persistent profile, as the browser's: cookies, storage and the disk
    // cache in Qt's default folders below XDG_DATA_HOME and XDG_CACHE_HOME.
    QWebEngineProfile profile(QStringLiteral("baseline"));
    QWebEngineView view;
    view.setPage(new QWebEnginePage(&profile, &view));
    QObject::connect(&view, &QWebEngineView::titleChanged, &view, &QWidget::setWindowTitle);
    // The browser's client area, so both windows have about as many pixels to paint.
    view.resize(1144, 802);
    view.settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    QObject::connect(view.page(), &QWebEnginePage::fullScreenRequested, &view,
                     [&view](QWebEngineFullScreenRequest request) {
                         request.accept();
                         view.setWindowState(request.toggleOn() ? Qt::WindowFullScreen : Qt::WindowNoState);
                     });
    view.setUrl(QUrl::fromUserInput(arguments.at(1)));
    view.show();
    return app.exec();
}

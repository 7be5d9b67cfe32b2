#pragma once

#include "browser/browsercontrols.h"
#include "browser/browserports.h"

#include <QObject>

class QMainWindow;
class ShellUIHelper;
class SiteTabs;

/// The main window's load: attaches the toolbar companion and restores
/// what the user chose in earlier runs. It reads the store and writes
/// nothing; it does not navigate.
class WindowLoad : public QObject
{
    Q_OBJECT
public:
    /// Restores into window's controls through ports.
    WindowLoad(QMainWindow *window, const BrowserControls &controls, const BrowserPorts &ports,
               SiteTabs *siteTabs);

    /// Runs the load steps in order and sets firstActivation.
    void Form_Load(bool &firstActivation);

private:
    void attachCompanion();
    void restoreEngine();
    void restoreFavouriteTooltips();
    void restoreColours();
    void centreWindow();
    QString setting(const QString &key, const QString &defaultValue) const;

    QMainWindow *m_window;
    BrowserControls m_controls;
    BrowserPorts m_ports;
    SiteTabs *m_siteTabs;
    ShellUIHelper *m_shellHelper = nullptr;
};

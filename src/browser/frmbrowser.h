#pragma once

#include "browser/browsercontrols.h"
#include "browser/browserports.h"
#include "browser/navigationtoolbar.h"

#include <QMainWindow>

class PageEvents;

/// The main window: builds every control and the menu tree at their design
/// places and hands them to one small handler class per concern.
class frmBrowser : public QMainWindow
{
    Q_OBJECT
public:
    /// Builds the window around the given ports; takes the web view widget.
    explicit frmBrowser(const BrowserPorts &ports, QWidget *parent = nullptr);
    ~frmBrowser() override;

    /// The window's controls, by their design names.
    const BrowserControls &controls() const { return m_controls; }
    /// A menu item (or separator, or parent) by its name.
    QAction *menuItem(const QString &name) const;

    /// Lays the web view area out for the current client size.
    void Form_Resize();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void layoutDockedBars();

    BrowserPorts m_ports;
    ImageList m_imageList;
    BrowserControls m_controls;
    QWidget *m_client = nullptr;
    PageEvents *m_pageEvents = nullptr;
};

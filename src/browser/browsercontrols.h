#pragma once

#include "browser/addresscombo.h"
#include "search/searchlineedit.h"

class QLabel;
class QPushButton;
class QStatusBar;
class QTabBar;
class QTimer;
class QToolBar;
class QWidget;
class ImageList;
class WebView;

/// The controls of the main window, named as the window's handlers know them.
/// The window owns them; handler classes get the few they use.
struct BrowserControls
{
    QToolBar *UCmoreToolbar = nullptr;
    QToolBar *Toolbar1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command1 = nullptr;
    SearchLineEdit *Text1 = nullptr;
    QTimer *Timer3 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *panels[3] = {};
    AddressCombo *Combo1 = nullptr;
    QWidget *Picture1 = nullptr;
    WebView *WebBrowser1 = nullptr;
    QTabBar *TabStrip1 = nullptr;
    const ImageList *ImageList1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;

    /// Status panel n, 1-based.
    QLabel *panel(int n) const { return panels[n - 1]; }
};

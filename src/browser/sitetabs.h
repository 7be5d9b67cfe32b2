#pragma once

#include <QObject>
#include <QString>

class MenuTree;
class QTabBar;
class WebView;

/// A fight site or forum the window opens from a tab or a menu command.
struct SiteTarget
{
    const char *name;   ///< Tab caption (translated in context SiteTabs), or the menu item's objectName.
    const char *target; ///< The address navigated to.
};

/// The site tabs and the five site commands: each navigates the web view to
/// its fixed target; tab 1 holds the home page.
class SiteTabs : public QObject
{
    Q_OBJECT
public:
    /// The tabs after the home tab, in order: caption and target.
    static const QList<SiteTarget> &tabs();
    /// The site commands: menu item name and target.
    static const QList<SiteTarget> &commands();
    /// The home tab's caption.
    static QString homeCaption();

    /// Serves tabStrip and the site commands of menus.
    SiteTabs(QTabBar *tabStrip, WebView *view, const MenuTree &menus, QObject *parent);

    /// Gives tab 1 its caption and homeAddress, then appends the site tabs.
    void fillTabs(const QString &homeAddress);
    /// Makes the Home tab open homeAddress from now on (and show it as its tooltip).
    void setHomeTarget(const QString &homeAddress);
    /// Selects tab index (0-based) as a click would, even when it is current.
    void selectTab(int index);

    /// Navigates to the selected tab's target.
    void TabStrip1_Click();
    /// Navigates to a site command's target.
    void siteCommand_Click(const SiteTarget &command);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabBar *m_tabStrip;
    WebView *m_view;
};

#pragma once

#include <QAccessible>
#include <QWidget>

class WebView;

/// A bar along the top or bottom edge of the page, as wide as the page, that
/// follows the page as the window lays it out. While the bar shows, the page
/// is laid out clear of it, so the bar never hides what the page shows at
/// that edge.
class PageEdgeBar : public QWidget
{
    Q_OBJECT
public:
    void setVisible(bool visible) override;

    /// What a screen reader is told the bar is.
    QAccessible::Role accessibleRole() const { return m_role; }

protected:
    /// A closed bar along edge (Qt::TopEdge or Qt::BottomEdge) of view, a
    /// child of view's parent, that a screen reader presents as role.
    PageEdgeBar(WebView *view, Qt::Edge edge, QAccessible::Role role);

    WebView *view() const { return m_view; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followView();

    WebView *m_view;
    Qt::Edge m_edge;
    QAccessible::Role m_role;
};

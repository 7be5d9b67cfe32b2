#include "browser/pageedgebar.h"

#include "ports/webview.h"

#include <QAccessibleWidget>
#include <QEvent>

namespace {

// Qt presents a plain widget as a filler, which a screen reader passes
// over; each bar says what it is (a question bar is a notification, said
// as it comes up).
QAccessibleInterface *barAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String("PageEdgeBar"))
        return nullptr;
    auto *bar = static_cast<PageEdgeBar *>(object);
    return new QAccessibleWidget(bar, bar->accessibleRole());
}

} // namespace

PageEdgeBar::PageEdgeBar(WebView *view, Qt::Edge edge, QAccessible::Role role)
    : QWidget(view->parentWidget())
    , m_view(view)
    , m_edge(edge)
    , m_role(role)
{
    static const bool presented = (QAccessible::installFactory(barAccessible), true);
    Q_UNUSED(presented)
    // It lies beside the page, which must not show through while the page
    // is laid out anew.
    setAutoFillBackground(true);
    m_view->installEventFilter(this);
    hide();
}

void PageEdgeBar::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    followView();
    if (visible)
        raise();
}

bool PageEdgeBar::event(QEvent *event)
{
    // A bar that grows or shrinks (a longer message, a larger font) takes
    // its new height from the page.
    if (event->type() == QEvent::LayoutRequest)
        followView();
    return QWidget::event(event);
}

bool PageEdgeBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        followView();
    return QWidget::eventFilter(watched, event);
}

void PageEdgeBar::followView()
{
    const QRect page = m_view->geometry();
    const int height = sizeHint().height();
    const int top = m_edge == Qt::TopEdge ? page.top() : page.bottom() + 1 - height;
    setGeometry(page.left(), top, page.width(), height);

    // The page inside the view steps aside by the bar's height; the view
    // itself keeps the place the window gives it.
    const int reserved = isHidden() ? 0 : height;
    QMargins margins = m_view->contentsMargins();
    if (m_edge == Qt::TopEdge)
        margins.setTop(reserved);
    else
        margins.setBottom(reserved);
    if (margins != m_view->contentsMargins())
        m_view->setContentsMargins(margins);
}

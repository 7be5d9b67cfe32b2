/*
 * Keeps a fixed keyboard order of controls and moves the focus through it by hand, wrapping at
 * both ends and skipping controls that cannot take Tab focus.
 */
#include "browser/taborder.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

// The widget at the end of the focus-proxy chain must accept Tab focus, while being enabled and
// visible is checked on the control itself.
bool takesTabFocus(const QWidget *control)
{
    const QWidget *taker = control;
    while (taker->focusProxy())
        taker = taker->focusProxy();
    return (taker->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(control->window());
}

} // namespace

TabOrder::TabOrder(const QList<QWidget *> &controls)
    : m_controls(controls)
{
    for (qsizetype i = 1; i < m_controls.size(); ++i)
        QWidget::setTabOrder(m_controls.at(i - 1), m_controls.at(i));
}

bool TabOrder::moveFocus(bool next) const
{
    const QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return false;
    const auto holder = std::find_if(m_controls.cbegin(), m_controls.cend(), [focused](const QWidget *control) {
        return control == focused || control->isAncestorOf(focused);
    });
    if (holder == m_controls.cend())
        return false;
    const qsizetype count = m_controls.size();
    const qsizetype from = holder - m_controls.cbegin();
    for (qsizetype step = 1; step < count; ++step) {
        // With 5 controls and the focus on index 3, next tries 4, 0, 1, 2 and previous tries 2, 1,
        // 0, 4; the holder itself is never tried.
        QWidget *control = m_controls.at((from + (next ? step : count - step)) % count);
        if (takesTabFocus(control)) {
            control->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // True even when no other control took the focus, because a control of the table held it.
    return true;
}

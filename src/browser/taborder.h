#pragma once

#include <QList>

class QWidget;

/// The keyboard order of a window's controls: Tab goes round them in this
/// order and Shift+Tab the other way, both reaching every control. A
/// control that holds others (the page, an editable box) is one stop.
///
/// A web view may make the surface that shows its page only when it is
/// first shown, after the window has set its order; Qt then puts that
/// surface at the end of its own Tab chain. Left to Qt, Tab leaving the
/// page's last link would go back to the window's first control, and
/// Shift+Tab would never enter the page from the controls after it. Moving
/// through this table instead does not depend on Qt's chain.
class TabOrder
{
public:
    /// The controls in keyboard order; Qt's chain is set to the same order.
    explicit TabOrder(const QList<QWidget *> &controls);

    /// Moves the focus from the control holding it to the next (or the
    /// previous) one that takes the focus; false when no control of the
    /// table holds it.
    bool moveFocus(bool next) const;

private:
    QList<QWidget *> m_controls;
};

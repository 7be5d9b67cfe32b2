#include "search/defaultbutton.h"

#include <QPushButton>

DefaultButton::DefaultButton(const QList<QPushButton *> &buttons)
    : m_buttons(buttons)
{
}

void DefaultButton::give(QPushButton *button)
{
    // The button's own flag draws the role; only one may carry it.
    for (QPushButton *candidate : m_buttons)
        candidate->setDefault(candidate == button);
}

QPushButton *DefaultButton::holder() const
{
    for (QPushButton *candidate : m_buttons) {
        if (candidate->isDefault())
            return candidate;
    }
    return nullptr;
}

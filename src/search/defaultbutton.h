#pragma once

#include <QList>

class QPushButton;

/// The window's one default button: the button that Enter in the search and
/// address boxes presses. Outside dialogs Qt lets several buttons be default
/// at once and presses none of them, so the role has this one owner, and
/// giving it to a button takes it from every other.
class DefaultButton
{
public:
    /// The buttons that may hold the role; none holds it yet.
    explicit DefaultButton(const QList<QPushButton *> &buttons);

    /// Makes button the default button, or none when null.
    void give(QPushButton *button);
    /// The button holding the role, or null.
    QPushButton *holder() const;

private:
    QList<QPushButton *> m_buttons;
};

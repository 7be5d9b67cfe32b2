#pragma once

#include <QObject>

class QPushButton;

/// Makes Enter press a push button while it has the focus, as Space does:
/// Qt does so by itself only inside dialogs.
class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Lets Enter press button while it has the focus.
    void watch(QPushButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

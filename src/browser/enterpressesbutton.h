#pragma once

#include <QObject>

class QAbstractButton;

/// Makes Enter press a button while it has the focus, as Space does: Qt
/// does so by itself only for push buttons inside dialogs.
class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    /// Lets Enter press button while it has the focus.
    void watch(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

#pragma once

#include <QKeySequence>
#include <QLineEdit>
#include <QList>

/// Text1, the search box: a line edit that is the one owner of its keys and
/// focus. It turns them into one signal each, in the order the box receives
/// them, for the search row's handler (SearchBox) to act on.
///
/// - Escape is the box's own, and the window keys go to the window
///   (decideShortcutOverride).
/// - Every key press is reported (keyPressed) before the box takes it;
///   Enter and Return then go to enterPressed only.
/// - Taking the focus is reported before the box's own handling.
class SearchLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    /// Keys that the window's actions take even while the box has the focus.
    void setWindowKeys(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

signals:
    /// The box took the keyboard focus.
    void focusEntered();
    /// A key was pressed in the box.
    void keyPressed();
    /// Enter or Return was pressed in the box.
    void enterPressed();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    QList<QKeySequence> m_windowKeys;
};

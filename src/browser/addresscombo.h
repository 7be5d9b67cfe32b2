#pragma once

#include <QComboBox>

/// Combo1, the address box: an editable combo box that is the one owner of
/// its keys, focus and wheel. It turns them into one signal each, in the
/// order the box receives them, for the address box's handler (AddressBox)
/// to act on; the combo box's own reactions that would surf without the
/// user choosing never happen.
///
/// - Escape is the box's own: a window key bound to it (Stop) never sees it
///   while the box has the focus.
/// - Enter and Escape go to their signals only; every other key with a
///   character reports it (characterTyped) before the box takes it.
/// - Focus in and out are reported before the box's own handling; picking
///   an entry (the mouse or the arrow keys) is reported as picked(), but
///   never the pick that the combo box reports when the focus leaves with a
///   text equal to an entry.
/// - The wheel over the closed box does nothing (the open list still
///   scrolls): it would pick the next entry and surf to it.
class AddressCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit AddressCombo(QWidget *parent);

signals:
    /// The user picked an entry of the list.
    void picked();
    /// The box took the keyboard focus.
    void focusEntered();
    /// The box lost the keyboard focus, for reason.
    void focusLeft(Qt::FocusReason reason);
    /// Enter or Return was pressed in the box.
    void enterPressed();
    /// Escape was pressed in the box, with no modifier.
    void escapePressed();
    /// A key typed into the box gave a character (code, its first UTF-16
    /// unit); the box then takes the key as usual.
    void characterTyped(int code);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_leaving = false; ///< The box is handling the loss of the focus.
};

#pragma once

#include <QComboBox>
#include <QKeySequence>
#include <QList>

/// Combo1, the address box: an editable combo box that is the one owner of
/// its keys, focus, wheel and drops. It turns them into one signal each, in
/// the order the box receives them, for the address box's handler
/// (AddressBox) to act on; the combo box's own reactions that would surf
/// without the user choosing never happen.
///
/// - Escape is the box's own, and the window keys go to the window
///   (decideShortcutOverride).
/// - Enter and Escape go to their signals only; every other key with a
///   character reports it (characterTyped) before the box takes it.
/// - Focus in and out are reported before the box's own handling; picking
///   an entry (the mouse or the arrow keys) is reported as picked(), but
///   never the pick that the combo box reports when the focus leaves with a
///   text equal to an entry.
/// - The wheel over the closed box does nothing (the open list still
///   scrolls): it would pick the next entry and surf to it.
/// - A link, an address or a text dropped anywhere on the box is reported
///   whole (dropped); the line edit never inserts it into the text shown.
class AddressCombo : public QComboBox
{
    Q_OBJECT
public:
    /// An editable box that adds nothing to its list by itself.
    explicit AddressCombo(QWidget *parent);

    /// Keys that the window's actions take even while the box has the focus.
    void setWindowKeys(const QList<QKeySequence> &keys) { m_windowKeys = keys; }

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
    /// A link or an address was dropped on the box (text, the link's
    /// address), or a text that is none (text, on one line).
    void dropped(const QString &text);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_leaving = false; ///< The box is handling the loss of the focus.
    QList<QKeySequence> m_windowKeys;
};

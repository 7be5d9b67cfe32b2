#pragma once

#include <QObject>

class QComboBox;

/// The text of the address box as the user and the page's events share it.
/// Once the user has changed the text (typing, pasting, deleting) the edit
/// is theirs: the page's events leave the box's text, selection and cursor
/// alone until the user surfs, presses Escape or leaves the box.
class AddressBoxEdit : public QObject
{
    Q_OBJECT
public:
    explicit AddressBoxEdit(QComboBox *Combo1, QObject *parent);

    /// Whether the box holds an edit of the user's that no page event may replace.
    bool isUserEditing() const { return m_editing; }
    /// A page event: shows address from its start, unless the user is
    /// editing or the focused box shows address already (the user's
    /// selection in it stays).
    void showPageAddress(const QString &address);
    /// Ends the user's edit and shows address (Escape in the box).
    void restorePageAddress(const QString &address);
    /// Ends the user's edit; the next page event writes the box again.
    void endEdit() { m_editing = false; }
    /// The box lost the focus for reason: leaving it ends the edit.
    void focusLeft(Qt::FocusReason reason);

private:
    void write(const QString &address);

    QComboBox *m_combo;
    bool m_editing = false;
};

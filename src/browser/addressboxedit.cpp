#include "browser/addressboxedit.h"

#include <QComboBox>
#include <QLineEdit>

AddressBoxEdit::AddressBoxEdit(QComboBox *Combo1, QObject *parent)
    : QObject(parent)
    , m_combo(Combo1)
{
    // textEdited comes from the user only, never from a program's write.
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this] { m_editing = true; });
}

void AddressBoxEdit::showPageAddress(const QString &address)
{
    if (m_editing || (m_combo->hasFocus() && m_combo->currentText() == address))
        return;
    write(address);
}

void AddressBoxEdit::restorePageAddress(const QString &address)
{
    endEdit();
    write(address);
}

void AddressBoxEdit::write(const QString &address)
{
    m_combo->setEditText(address);
    // Show an address from its start, as address bars do.
    m_combo->lineEdit()->setCursorPosition(0);
}

void AddressBoxEdit::focusLeft(Qt::FocusReason reason)
{
    // The box's own list, a context menu and another application take the
    // focus only for a while and give it back to the box: the edit goes on.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        endEdit();
}

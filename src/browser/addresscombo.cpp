#include "browser/addresscombo.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

AddressCombo::AddressCombo(QWidget *parent)
    : QComboBox(parent)
{
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving)
            emit picked();
    });
}

bool AddressCombo::event(QEvent *event)
{
    // Accepting the override makes Escape a key press of the box's instead
    // of the window's shortcut.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QComboBox::event(event);
}

void AddressCombo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        emit escapePressed();
        return;
    }
    if (!event->text().isEmpty())
        emit characterTyped(event->text().at(0).unicode());
    QComboBox::keyPressEvent(event);
}

void AddressCombo::focusInEvent(QFocusEvent *event)
{
    emit focusEntered();
    QComboBox::focusInEvent(event);
}

void AddressCombo::focusOutEvent(QFocusEvent *event)
{
    emit focusLeft(event->reason());
    // The line edit's end of editing makes the combo box report a text that
    // equals an entry as picked.
    const QScopedValueRollback leaving(m_leaving, true);
    QComboBox::focusOutEvent(event);
}

void AddressCombo::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

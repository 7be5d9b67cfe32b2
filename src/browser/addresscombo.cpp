#include "browser/addresscombo.h"

#include "search/textboxkeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>

namespace {

/// What a drop of data gives the box: a link's address rather than its
/// words, which a link dragged from a page carries as its text; else the
/// text, on one line. Empty when data holds neither.
QString droppedText(const QMimeData *data)
{
    if (data->hasUrls() && !data->urls().isEmpty())
        return data->urls().constFirst().toString();
    return data->hasText() ? data->text().simplified() : QString();
}

} // namespace

AddressCombo::AddressCombo(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The line edit would insert a drop where it lands, in the middle of
    // the address shown; the box takes drops whole instead.
    lineEdit()->setAcceptDrops(false);
    setAcceptDrops(true);
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_leaving)
            emit picked();
    });
}

bool AddressCombo::event(QEvent *event)
{
    // Before the combo box hands the override to its line edit.
    if (event->type() == QEvent::ShortcutOverride
        && decideShortcutOverride(static_cast<QKeyEvent *>(event), m_windowKeys))
        return true;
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

void AddressCombo::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void AddressCombo::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedText(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void AddressCombo::dropEvent(QDropEvent *event)
{
    const QString text = droppedText(event->mimeData());
    if (text.isEmpty())
        return;
    event->acceptProposedAction();
    emit dropped(text);
}

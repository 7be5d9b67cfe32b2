/*
 * Wraps Qt's standard dialogs, each modal over m_parent, and returns an empty string or false when
 * the user cancels.
 */
#include "browser/qtdialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &preset)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, title, prompt, QLineEdit::Normal, preset, &ok);
    // A cancelled dialog gives an empty string, the same as accepting an empty entry.
    return ok ? answer : QString();
}

void QtDialogs::messageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtDialogs::chooseColour(const QColor &initial, QColor *chosen)
{
    const QColor colour = QColorDialog::getColor(initial, m_parent);
    // On cancel getColor returns an invalid colour, and chosen is then left untouched.
    if (!colour.isValid())
        return false;
    *chosen = colour;
    return true;
}

QString QtDialogs::openFile(const QString &filter)
{
    // One entry: the description is shown as written, files are matched by
    // the pattern list after the bar.
    const QString description = filter.section(QLatin1Char('|'), 0, 0);
    // For "Pages|*.htm;*.html" this gives the description "Pages" and the patterns "*.htm *.html",
    // the space-separated form that a Qt name filter expects.
    const QString patterns = filter.section(QLatin1Char('|'), 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    QFileDialog dialog(m_parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(description + QLatin1String(" (") + patterns + QLatin1Char(')'));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

#include "dialogs/qtdialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

/// A title shown exactly as written: Qt would take "[*]" in it (a page
/// title may hold one) for the window-modified marker and hide it.
QString asWritten(QString title)
{
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &preset)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(m_parent, asWritten(title), prompt, QLineEdit::Normal, preset, &ok);
    return ok ? answer : QString();
}

void QtDialogs::messageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, asWritten(caption), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool QtDialogs::chooseColour(const QColor &initial, QColor *chosen)
{
    const QColor colour = QColorDialog::getColor(initial, m_parent);
    if (!colour.isValid())
        return false;
    *chosen = colour;
    return true;
}

bool QtDialogs::confirm(const QString &text, const QString &caption)
{
    // No is the default: Enter alone never replaces anything.
    return QMessageBox::question(m_parent, asWritten(caption), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

QString QtDialogs::addFavourite(const QString &name, const QString &address)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(tr("Add to IE Favorites"));
    auto *nameEdit = new QLineEdit(name, &dialog);
    nameEdit->setAccessibleName(tr("Name"));
    nameEdit->selectAll();
    // Read-only but still a line edit: the address can be selected, copied
    // and read out, and a long one scrolls.
    auto *addressEdit = new QLineEdit(address, &dialog);
    addressEdit->setAccessibleName(tr("Address"));
    addressEdit->setReadOnly(true);
    addressEdit->setCursorPosition(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    // A favourite needs a name; "" is how Cancel answers.
    const auto enableOk = [ok](const QString &text) { ok->setEnabled(!text.trimmed().isEmpty()); };
    enableOk(name);
    QObject::connect(nameEdit, &QLineEdit::textChanged, ok, enableOk);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto *layout = new QFormLayout(&dialog);
    layout->addRow(tr("&Name:"), nameEdit);
    layout->addRow(tr("Address:"), addressEdit);
    layout->addRow(buttons);
    dialog.setMinimumWidth(420);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return nameEdit->text().trimmed();
}

QString QtDialogs::openFile(const QString &filter)
{
    // One entry: the description is shown as written, files are matched by
    // the pattern list after the bar.
    const QString description = filter.section(QLatin1Char('|'), 0, 0);
    const QString patterns = filter.section(QLatin1Char('|'), 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    QFileDialog dialog(m_parent);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(description + QLatin1String(" (") + patterns + QLatin1Char(')'));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFile(const QString &title, const QString &suggestedPath, const QStringList &filters,
                            QString *chosenFilter)
{
    // The dialog asks before it returns the name of an existing file.
    return QFileDialog::getSaveFileName(m_parent, title, suggestedPath, filters.join(QStringLiteral(";;")),
                                        chosenFilter);
}

std::optional<Credentials> QtDialogs::signIn(const SignInRequest &request)
{
    QDialog dialog(m_parent);
    dialog.setWindowTitle(tr("Sign in"));
    // Host and realm come from the network: plain text, never markup.
    const auto addText = [&dialog](const QString &text) {
        auto *label = new QLabel(text, &dialog);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    const QString asker = request.proxy ? tr("The proxy %1 asks you to sign in.").arg(request.host)
                                        : tr("%1 asks you to sign in.").arg(request.host);
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(addText(asker));
    QString description = asker;
    if (!request.realm.isEmpty()) {
        const QString realm = tr("It says: “%1”").arg(request.realm);
        layout->addRow(addText(realm));
        description += u' ' + realm;
    }
    if (request.unencrypted) {
        const QString warning = tr("The connection is not encrypted: others on the network can read the "
                                   "password.");
        layout->addRow(addText(warning));
        description += u' ' + warning;
    }
    // What the dialog asks, for a screen reader as it opens.
    dialog.setAccessibleDescription(description);

    auto *user = new QLineEdit(&dialog);
    user->setObjectName(QStringLiteral("signInUser"));
    auto *password = new QLineEdit(&dialog);
    password->setObjectName(QStringLiteral("signInPassword"));
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(tr("&User name:"), user);
    layout->addRow(tr("&Password:"), password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    dialog.setMinimumWidth(420);
    user->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return Credentials{user->text(), password->text()};
}

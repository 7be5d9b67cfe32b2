#include "dialogs/qtdialogs.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

/// A title shown exactly as written: Qt would take "[*]" in it (a page
/// title may hold one) for the window-modified marker and hide it.
QString asWritten(QString title)
{
    return title.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

} // namespace

void QtDialogs::setWindow(QWidget *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    setParent(window);
    window->installEventFilter(this);
}

int QtDialogs::ask(QDialog &dialog)
{
    dialog.setWindowModality(m_window ? Qt::WindowModal : Qt::ApplicationModal);
    m_asking.append(&dialog);
    const int answer = dialog.exec();
    m_asking.removeAll(&dialog);
    m_asking.removeAll(nullptr);
    // The window was closed meanwhile and waited for this question to return.
    if (m_asking.isEmpty() && std::exchange(m_windowDeleted, false) && m_window)
        m_window->deleteLater();
    return answer;
}

bool QtDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || m_asking.isEmpty())
        return false;
    switch (event->type()) {
    case QEvent::Hide:
        // A question over a window that was closed answers nothing; one
        // over a window the user minimised waits.
        if (event->spontaneous())
            return false;
        for (const QPointer<QDialog> &dialog : std::as_const(m_asking)) {
            if (dialog)
                dialog->reject();
        }
        return false;
    case QEvent::DeferredDelete:
        m_windowDeleted = true;
        return true;
    default:
        return false;
    }
}

QString QtDialogs::inputBox(const QString &prompt, const QString &title, const QString &preset)
{
    QInputDialog dialog(m_window);
    dialog.setWindowTitle(asWritten(title));
    dialog.setLabelText(prompt);
    dialog.setTextValue(preset);
    return ask(dialog) == QDialog::Accepted ? dialog.textValue() : QString();
}

void QtDialogs::messageBox(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::NoIcon, asWritten(caption), text, QMessageBox::Ok, m_window);
    ask(box);
}

bool QtDialogs::chooseColour(const QColor &initial, QColor *chosen)
{
    QColorDialog dialog(initial, m_window);
    if (ask(dialog) != QDialog::Accepted || !dialog.selectedColor().isValid())
        return false;
    *chosen = dialog.selectedColor();
    return true;
}

bool QtDialogs::confirm(const QString &text, const QString &caption)
{
    QMessageBox box(QMessageBox::Question, asWritten(caption), text, QMessageBox::Yes | QMessageBox::No, m_window);
    // No is the default: Enter alone never replaces anything.
    box.setDefaultButton(QMessageBox::No);
    return ask(box) == QMessageBox::Yes;
}

QString QtDialogs::addFavourite(const QString &name, const QString &address)
{
    QDialog dialog(m_window);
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
    if (ask(dialog) != QDialog::Accepted)
        return {};
    return nameEdit->text().trimmed();
}

QString QtDialogs::openFile(const QString &filter)
{
    // One entry: the description is shown as written, files are matched by
    // the pattern list after the bar.
    const QString description = filter.section(QLatin1Char('|'), 0, 0);
    const QString patterns = filter.section(QLatin1Char('|'), 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
    QFileDialog dialog(m_window);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilter(description + QLatin1String(" (") + patterns + QLatin1Char(')'));
    if (ask(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFile(const QString &title, const QString &suggestedPath, const QStringList &filters,
                            QString *chosenFilter)
{
    // The dialog asks before it returns the name of an existing file.
    QFileDialog dialog(m_window, title, suggestedPath, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (chosenFilter && !chosenFilter->isEmpty())
        dialog.selectNameFilter(*chosenFilter);
    if (ask(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (chosenFilter)
        *chosenFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

std::optional<Credentials> QtDialogs::signIn(const SignInRequest &request)
{
    QDialog dialog(m_window);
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
    if (ask(dialog) != QDialog::Accepted)
        return std::nullopt;
    return Credentials{user->text(), password->text()};
}

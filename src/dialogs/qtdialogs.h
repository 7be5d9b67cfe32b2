#pragma once

#include "ports/dialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QDialog;

/// Dialogs shown with Qt's standard dialogs over one window and modal to it
/// alone (Qt::WindowModal): the program's other windows stay usable. Each
/// window has its own. Without a window they are modal to the whole program.
///
/// A window closed while one of its questions is open (Exit in another
/// window, a pop-up's page closing it) cancels the question, and is deleted
/// only once the question has returned: the code that asked runs on the
/// window's objects until then.
class QtDialogs final : public QObject, public Dialogs
{
    Q_OBJECT

public:
    using QObject::QObject;

    /// Shows the dialogs over window from now on; the window owns them then.
    void setWindow(QWidget *window);

    QString inputBox(const QString &prompt, const QString &title, const QString &preset) override;
    void messageBox(const QString &text, const QString &caption) override;
    bool chooseColour(const QColor &initial, QColor *chosen) override;
    QString openFile(const QString &filter) override;
    bool confirm(const QString &text, const QString &caption) override;
    QString addFavourite(const QString &name, const QString &address) override;
    QString saveFile(const QString &title, const QString &suggestedPath, const QStringList &filters,
                     QString *chosenFilter) override;
    std::optional<Credentials> signIn(const SignInRequest &request) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// Shows dialog, modal to the window, until it is answered.
    int ask(QDialog &dialog);

    QPointer<QWidget> m_window;
    QList<QPointer<QDialog>> m_asking; ///< The questions open, innermost last.
    bool m_windowDeleted = false;     ///< The window's deletion waits for the questions.
};

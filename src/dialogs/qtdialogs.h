#pragma once

#include "ports/dialogs.h"

#include <QCoreApplication>
#include <QPointer>

/// Dialogs shown with Qt's standard modal dialogs, parented to a window.
class QtDialogs final : public Dialogs
{
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

public:
    /// Dialogs are modal to parent (may be null until the window exists).
    void setParentWidget(QWidget *parent) { m_parent = parent; }

    QString inputBox(const QString &prompt, const QString &title, const QString &preset) override;
    void messageBox(const QString &text, const QString &caption) override;
    bool chooseColour(const QColor &initial, QColor *chosen) override;
    QString openFile(const QString &filter) override;
    bool confirm(const QString &text, const QString &caption) override;
    QString addFavourite(const QString &name, const QString &address) override;
    QString saveFile(const QString &title, const QString &suggestedPath, const QStringList &filters,
                     QString *chosenFilter) override;
    std::optional<Credentials> signIn(const SignInRequest &request) override;

private:
    QPointer<QWidget> m_parent;
};

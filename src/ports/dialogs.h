#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

/// A site's or a proxy's request that the user sign in.
struct SignInRequest
{
    QString host;   ///< The site's or proxy's host.
    QString realm;  ///< What the server calls the protected area; may be "".
    bool proxy = false;
    /// Whether the password would cross the network unencrypted (plain http).
    bool unencrypted = false;
};

/// A user name and password, as typed.
struct Credentials
{
    QString user;
    QString password;
};

/// The modal dialogs the handlers use, each a blocking call returning the
/// answer. Tests answer them from a script.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    /// Asks for a text; OK returns the text, Cancel or close returns "".
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &preset) = 0;
    /// Shows text with one OK button and the given caption.
    virtual void messageBox(const QString &text, const QString &caption) = 0;
    /// Lets the user pick a colour starting from initial; false on Cancel.
    virtual bool chooseColour(const QColor &initial, QColor *chosen) = 0;
    /// Asks for a file to open with one filter entry; "" on Cancel.
    virtual QString openFile(const QString &filter) = 0;
    /// Asks a question with Yes and No buttons; true for Yes.
    virtual bool confirm(const QString &text, const QString &caption) = 0;
    /// Shows the add-favourite dialog: the name preset to name, address
    /// shown read-only. OK returns the name as confirmed, Cancel or close "".
    virtual QString addFavourite(const QString &name, const QString &address) = 0;
    /// Asks where to save a file, starting at suggestedPath, offering filters
    /// ("Description (*.ext)"); "" on Cancel. An existing file is only
    /// returned once the user agreed to replace it. chosenFilter, if given,
    /// preselects a filter and receives the one chosen.
    virtual QString saveFile(const QString &title, const QString &suggestedPath,
                             const QStringList &filters, QString *chosenFilter) = 0;
    /// Asks for a user name and password for request; none on Cancel or close.
    virtual std::optional<Credentials> signIn(const SignInRequest &request) = 0;
};

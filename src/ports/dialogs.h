#pragma once

#include <QColor>
#include <QString>

class QWidget;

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
};

#pragma once

#include <QLabel>

/// A label that acts as a link: a click, or Enter or Space while it has the
/// keyboard focus, activates it. It shows a pointing hand under the mouse
/// and an underline while it has the focus. A screen reader meets it as a
/// link named by its text.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    /// A link showing text; an empty text suits a label that shows a picture.
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    /// The user activated the link.
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void underline(bool on);
};

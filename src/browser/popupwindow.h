#pragma once

#include <QWidget>

class QLineEdit;
class WebView;

/// The small window a page opens for a sign-in or a share dialog: the page,
/// with a read-only line above it showing where the page really is, and the
/// page's title as the caption. It closes when the page closes it
/// (window.close()), by the close box and by Ctrl+W, and deletes itself then.
class PopupWindow : public QWidget
{
    Q_OBJECT
public:
    /// Shows view, which the window takes.
    explicit PopupWindow(WebView *view, QWidget *parent = nullptr);

    WebView *view() const { return m_view; }
    /// The read-only address line.
    QLineEdit *addressLine() const { return m_address; }

private:
    void writeCaption();

    WebView *m_view;
    QLineEdit *m_address;
};

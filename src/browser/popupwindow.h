#pragma once

#include <QWidget>

#include <memory>

class PageBar;
class PermissionAnswers;
class QLineEdit;
class WebView;

/// The small window a page opens for a sign-in or a share dialog: the page,
/// with a read-only line above it showing where the page really is, and the
/// page's title as the caption. It closes when the page closes it
/// (window.close()), by the close box and by Ctrl+W, and deletes itself then.
/// The page's permission questions come on a bar over it, as in a main window.
class PopupWindow : public QWidget
{
    Q_OBJECT
public:
    /// Shows view, which the window takes; the page's permission answers are
    /// kept in permissionAnswers, or the window's own when none are given.
    explicit PopupWindow(WebView *view, PermissionAnswers *permissionAnswers = nullptr, QWidget *parent = nullptr);
    ~PopupWindow() override;

    WebView *view() const { return m_view; }
    /// The read-only address line.
    QLineEdit *addressLine() const { return m_address; }
    /// The bar over the page that asks the page's questions.
    PageBar *pageBar() const { return m_pageBar; }

private:
    void writeCaption();

    WebView *m_view;
    QLineEdit *m_address;
    std::unique_ptr<PermissionAnswers> m_ownPermissionAnswers; ///< Only when no shared ones were given.
    PageBar *m_pageBar;
};

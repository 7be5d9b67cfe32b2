#pragma once

#include <QObject>
#include <QTimer>

/// Stops the text caret blinking once the user has neither typed nor clicked
/// for a while, as GTK desktops do (their timeout is 10 s too): a blinking
/// caret repaints its box twice a second for as long as the window is open,
/// which would be the idle program's main work. The caret then stays shown;
/// the next key or button press brings the blinking back. Works through the
/// application's cursor flash time, which every text box follows, and puts
/// the desktop's back when destroyed.
class CaretBlinkTimeout : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeoutMs = 10000;

    /// Watches the input of the whole application; call after QApplication.
    explicit CaretBlinkTimeout(int timeoutMs = DefaultTimeoutMs, QObject *parent = nullptr);
    ~CaretBlinkTimeout() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_desktopFlashTime;
    QTimer m_idle;
};

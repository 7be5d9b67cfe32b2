#pragma once

#include <QWidget>

#include <functional>

class QLabel;

/// The splash window: the product name between two gloves, shown while the
/// program starts; any character key closes it early.
class frmSplash : public QWidget
{
    Q_OBJECT
public:
    /// Passes of processing pending events before the main window is shown.
    static constexpr int StartupDelay = 7500;

    explicit frmSplash(QWidget *parent = nullptr);

    /// The start-up sequence: show, wait StartupDelay passes, run
    /// showMainWindow, close.
    void Form_Load(const std::function<void()> &showMainWindow);
    /// Ends the start-up sequence early, because the program ends: the wait
    /// stops after the pass under way, and no main window is shown.
    void stopStartUp() { m_stopped = true; }

    /// Replaces the one pass of processing pending events (tests count them).
    void setEventPass(std::function<void()> pass) { m_eventPass = std::move(pass); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_KeyPress();

    std::function<void()> m_eventPass;
    bool m_stopped = false;
};

#pragma once

#include <QDeadlineTimer>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;

/// Keeps a top-level window centred on its screen by its outer size, frame
/// included. A window manager frames a window only once it is mapped, so a
/// window centred before that sits too low by half its title bar: when the
/// frame becomes known, the window is centred once more.
class CentredWindow : public QObject
{
    Q_OBJECT
public:
    /// Serves window; raise lifts it above the middle, in logical pixels.
    explicit CentredWindow(QWidget *window, double raise = 0);

    /// Centres the window now, by the frame known now. Does nothing while
    /// the window is maximised, full screen or minimised.
    void centre();
    /// From now on centres the window as one of a cascade of windows opened
    /// one after another, windowsBefore of them before it: right of and
    /// below the one before, so that it hides none of their captions. After
    /// a few steps the cascade starts again at the centre, still on screen.
    void cascade(int windowsBefore);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frame() const;
    void place();
    void watchForTheFrame();
    void checkFrame();
    void stopWaiting();

    QWidget *m_window;
    double m_raise;
    QPoint m_offset; ///< From the centre, in logical pixels.
    QMargins m_frameUsed;
    bool m_waitingForFrame = false;
    QTimer m_frameCheck;
    QDeadlineTimer m_frameDeadline{QDeadlineTimer::Forever}; ///< Runs once the window is shown.
};

#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QTimer;

/// The clock in status panel 3: Timer3 ticks every half second, and the
/// panel shows the time of day in the user's regional long time format.
class StatusClock : public QObject
{
    Q_OBJECT
public:
    /// Writes into panel on Timer3's ticks.
    StatusClock(QTimer *Timer3, QLabel *panel, QObject *parent);

    /// Starts the clock: the first tick comes one interval later.
    void start();
    /// Writes the time of day into the panel, when its second has changed.
    void Timer3_Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readFormat();

    QTimer *m_timer;
    QLabel *m_panel;
    /// The regional time format, read at the start and when the regional
    /// settings change rather than at every tick.
    QString m_format;
    qint64 m_second = -1; ///< The second of the last writing.
};

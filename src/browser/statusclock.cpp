#include "browser/statusclock.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QTime>
#include <QTimer>

StatusClock::StatusClock(QTimer *Timer3, QLabel *panel, QObject *parent)
    : QObject(parent)
    , m_timer(Timer3)
    , m_panel(panel)
{
    connect(m_timer, &QTimer::timeout, this, &StatusClock::Timer3_Timer);
    // Every widget hears of a change of the regional settings.
    m_panel->installEventFilter(this);
}

void StatusClock::start()
{
    readFormat();
    m_timer->start();
}

void StatusClock::Timer3_Timer()
{
    // The time shown changes once a second, so every other tick has nothing
    // to write; telling them apart by the system clock's second spares the
    // time zone lookup of local time.
    const qint64 second = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (second == m_second)
        return;
    m_second = second;
    m_panel->setText(QLocale::system().toString(QTime::currentTime(), m_format));
}

bool StatusClock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_panel && event->type() == QEvent::LocaleChange)
        readFormat();
    return false;
}

void StatusClock::readFormat()
{
    // The regional long time format, without its time zone.
    m_format = QLocale::system().timeFormat(QLocale::LongFormat).remove(QLatin1Char('t')).trimmed();
    m_second = -1; // the next tick writes the time in the new format
}

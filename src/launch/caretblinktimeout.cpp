#include "launch/caretblinktimeout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CaretBlinkTimeout::CaretBlinkTimeout(int timeoutMs, QObject *parent)
    : QObject(parent)
    , m_desktopFlashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    // A desktop that never blinks the caret has nothing to stop.
    if (m_desktopFlashTime <= 0)
        return;
    m_idle.setSingleShot(true);
    m_idle.setInterval(timeoutMs);
    connect(&m_idle, &QTimer::timeout, this, [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
    qApp->installEventFilter(this);
    m_idle.start();
}

CaretBlinkTimeout::~CaretBlinkTimeout()
{
    if (m_desktopFlashTime > 0)
        QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
}

bool CaretBlinkTimeout::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::InputMethod:
        // The hints tell the text boxes only when the value changes.
        QGuiApplication::styleHints()->setCursorFlashTime(m_desktopFlashTime);
        m_idle.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

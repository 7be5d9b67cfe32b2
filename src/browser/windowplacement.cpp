#include "browser/windowplacement.h"

#include <QWidget>

void WindowPlacement::save(const QWidget *window)
{
    m_state = window->windowState();
    m_geometry = window->geometry();
}

void WindowPlacement::restore(QWidget *window) const
{
    window->setWindowState(m_state);
    // A window that was maximised, minimised or full screen takes its size
    // from that state; only one at its own size gets its place back.
    if (!(m_state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        window->setGeometry(m_geometry);
}

#pragma once

#include <QRect>

class QWidget;

/// A window's state and place, kept to give it back exactly: maximised,
/// full screen or at its own size and position.
class WindowPlacement
{
public:
    /// Keeps window's current state and geometry.
    void save(const QWidget *window);
    /// Gives window the state and geometry last saved.
    void restore(QWidget *window) const;

private:
    Qt::WindowStates m_state;
    QRect m_geometry;
};

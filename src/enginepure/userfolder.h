#pragma once

#include <QStandardPaths>
#include <QString>

#include <initializer_list>

/// The first of the user's standard folders in locations that exists or can
/// be made, made when missing; the home folder when none can. A file dialog
/// preset to a missing folder would open in the working folder instead.
QString userFolder(std::initializer_list<QStandardPaths::StandardLocation> locations);

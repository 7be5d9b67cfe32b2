#pragma once

#include <QByteArray>
#include <QString>

/// Replaces the file at path with bytes, whole or not at all (QSaveFile,
/// synced to disk), making its folder when missing; a failure is logged.
bool writeWholeFile(const QString &path, const QByteArray &bytes);

#pragma once

#include <QString>
#include <QUrl>

/// The address that text typed into the address box opens, made as a
/// browser's address bar makes it: a web address, or a local path resolved
/// against workingFolder. Text that makes no address it may open (none at
/// all, one with a NUL, a javascript: address) gives the program's page
/// saying so, so the result is never empty or invalid.
QUrl urlForTypedText(const QString &text, const QString &workingFolder);

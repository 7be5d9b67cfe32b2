#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

/// One visit of a page, as the history page lists it.
struct HistoryVisit
{
    qint64 id = 0; ///< What removeVisit() takes.
    QUrl url;
    QString title; ///< The page's latest title; empty when it had none.
    QDateTime time;
    bool operator==(const HistoryVisit &) const = default;
};

#pragma once

#include <QObject>
#include <QWebEngineDownloadRequest>

#include <optional>

class Dialogs;
class DownloadManager;
class QWebEnginePage;

/// The one listener of a page to its profile's download requests, which the
/// profile raises for every page. A save of the page that savePage() asked
/// for goes where the user chose; everything else is a download, which the
/// download manager asks about.
class PageDownloads : public QObject
{
    Q_OBJECT
public:
    /// Routes the downloads of page; the questions and failures go through dialogs.
    PageDownloads(QWebEnginePage *page, Dialogs *dialogs, QObject *parent);

    /// Saves the page to path in format, and reports how that went.
    void savePage(const QString &path, QWebEngineDownloadRequest::SavePageFormat format);

signals:
    /// How a save or download goes, for the status bar.
    void statusTextChanged(const QString &text);

private:
    void route(QWebEngineDownloadRequest *download);
    void followSave(QWebEngineDownloadRequest *download, const QString &path);

    QWebEnginePage *m_page;
    Dialogs *m_dialogs;
    DownloadManager *m_downloads;
    /// Where the save asked for goes, until the engine's request for it comes.
    std::optional<QString> m_pendingSave;
};

#pragma once

#include <QObject>

class Dialogs;
class QWebEngineDownloadRequest;

/// Downloads the files a page leads to but cannot show: asks where to save
/// each one (the download folder and the server's name, made safe, are
/// offered), writes it there and reports progress and the outcome as status
/// text. A cancelled dialog cancels the download; nothing is written.
class DownloadManager : public QObject
{
    Q_OBJECT
public:
    /// Asks through dialogs.
    DownloadManager(Dialogs *dialogs, QObject *parent);

    /// Asks where to save download, a request not yet accepted, and follows it.
    void ask(QWebEngineDownloadRequest *download);

signals:
    /// "Downloading card.pdf: 45 %", "Downloaded card.pdf to /home/me/Downloads", ...
    void statusTextChanged(const QString &text);

private:
    void reportProgress(QWebEngineDownloadRequest *download);
    void reportOutcome(QWebEngineDownloadRequest *download);

    Dialogs *m_dialogs;
};

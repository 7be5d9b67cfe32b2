#pragma once

#include <QObject>

class Dialogs;
class QWebEngineDownloadRequest;
class QWebEnginePage;

/// Downloads the files a page leads to but cannot show: asks where to save
/// each one (the download folder and the server's name, made safe, are
/// offered), writes it there and reports progress and the outcome as status
/// text. A cancelled dialog cancels the download; nothing is written.
class DownloadManager : public QObject
{
    Q_OBJECT
public:
    /// Serves the downloads page asks for, asking through dialogs.
    DownloadManager(QWebEnginePage *page, Dialogs *dialogs, QObject *parent);

signals:
    /// "Downloading card.pdf: 45 %", "Downloaded card.pdf to /home/me/Downloads", ...
    void statusTextChanged(const QString &text);

private:
    void ask(QWebEngineDownloadRequest *download);
    void reportProgress(QWebEngineDownloadRequest *download);
    void reportOutcome(QWebEngineDownloadRequest *download);

    QWebEnginePage *m_page;
    Dialogs *m_dialogs;
};

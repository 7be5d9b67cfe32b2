/*
 * Saves page downloads where the user chooses. ask() proposes a path in the download folder and
 * cancels the download on an empty answer. Otherwise it sets the target, accepts the request and
 * turns the request's byte and finish signals into status text through reportProgress() and
 * reportOutcome().
 */
#include "engine/downloadmanager.h"

#include "enginepure/userfolder.h"
#include "ports/dialogs.h"
#include "shell/safefilename.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineDownloadRequest>

DownloadManager::DownloadManager(Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_dialogs(dialogs)
{
}

void DownloadManager::ask(QWebEngineDownloadRequest *download)
{
    // The name comes from the server: it must not lead out of the folder.
    const QString suggested = QDir(userFolder({QStandardPaths::DownloadLocation}))
                                  .filePath(safeFileName(download->suggestedFileName(), tr("download")));
    const QString path =
        m_dialogs->saveFile(tr("Save Download"), suggested, {tr("All files (*)")}, nullptr);
    // An empty path means the dialog was dismissed.
    if (path.isEmpty()) {
        download->cancel();
        return;
    }
    // The chosen path is split because the engine takes the directory and the file name
    // separately.
    const QFileInfo target(path);
    download->setDownloadDirectory(target.absolutePath());
    download->setDownloadFileName(target.fileName());
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this,
            [this, download] { reportProgress(download); });
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download] {
        if (download->isFinished())
            reportOutcome(download);
    });
    // The signals are connected before accept() so no change is missed; the direct call shows a
    // first status at once.
    download->accept();
    reportProgress(download);
}

void DownloadManager::reportProgress(QWebEngineDownloadRequest *download)
{
    // A late byte change must not replace the outcome text.
    if (download->isFinished())
        return;
    const QString name = download->downloadFileName();
    // For example, total 2000000 with 900000 received gives "45 %"; total 0 or unknown (-1) with
    // 51200 received gives "50 KB".
    const qint64 total = download->totalBytes();
    const qint64 received = download->receivedBytes();
    // Servers need not say how large a file is.
    const QString amount = total > 0 ? tr("%1 %").arg(received * 100 / total) : tr("%1 KB").arg(received / 1024);
    // One pass of arg(): a file name may hold "%2" itself.
    emit statusTextChanged(tr("Downloading %1: %2").arg(name, amount));
}

void DownloadManager::reportOutcome(QWebEngineDownloadRequest *download)
{
    const QString name = download->downloadFileName();
    switch (download->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted:
        emit statusTextChanged(
            tr("Downloaded %1 to %2").arg(name, QDir::toNativeSeparators(download->downloadDirectory())));
        break;
    case QWebEngineDownloadRequest::DownloadCancelled:
        emit statusTextChanged(tr("Download of %1 was cancelled").arg(name));
        break;
    // Reached for any finished state other than completed or cancelled, with the engine's reason
    // for the interruption.
    default:
        emit statusTextChanged(tr("Download of %1 failed: %2").arg(name, download->interruptReasonString()));
        break;
    }
}

#include "engine/pagedownloads.h"

#include "engine/downloadmanager.h"
#include "ports/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>

PageDownloads::PageDownloads(QWebEnginePage *page, Dialogs *dialogs, QObject *parent)
    : QObject(parent)
    , m_page(page)
    , m_dialogs(dialogs)
    , m_downloads(new DownloadManager(dialogs, this))
{
    connect(page->profile(), &QWebEngineProfile::downloadRequested, this, &PageDownloads::route);
    connect(m_downloads, &DownloadManager::statusTextChanged, this, &PageDownloads::statusTextChanged);
    // A save the engine never started is not taken for a later download.
    connect(page, &QWebEnginePage::urlChanged, this, [this] { m_pendingSave.reset(); });
}

void PageDownloads::savePage(const QString &path, QWebEngineDownloadRequest::SavePageFormat format)
{
    m_pendingSave = path;
    m_page->save(path, format);
}

void PageDownloads::route(QWebEngineDownloadRequest *download)
{
    if (download->page() != m_page)
        return;
    // The engine's next request of this page after a save is that save,
    // whatever it looks like: for a page it cannot save as HTML (a PDF in
    // its viewer) it is a plain download of the page's address.
    if (m_pendingSave) {
        followSave(download, *std::exchange(m_pendingSave, std::nullopt));
        return;
    }
    m_downloads->ask(download);
}

void PageDownloads::followSave(QWebEngineDownloadRequest *download, const QString &path)
{
    // A page saved as HTML comes accepted, with the path; a download of the
    // page's address goes there too, without asking again.
    if (download->state() == QWebEngineDownloadRequest::DownloadRequested) {
        const QFileInfo target(path);
        download->setDownloadDirectory(target.absolutePath());
        download->setDownloadFileName(target.fileName());
        download->accept();
    }
    connect(download, &QWebEngineDownloadRequest::isFinishedChanged, this, [this, download, path] {
        if (!download->isFinished())
            return;
        const QString shown = QDir::toNativeSeparators(path);
        if (download->state() == QWebEngineDownloadRequest::DownloadCompleted)
            emit statusTextChanged(tr("Saved the page to %1").arg(shown));
        else
            m_dialogs->messageBox(tr("The page could not be saved to %1: %2").arg(shown, download->interruptReasonString()),
                                  tr("Brawlscope"));
    });
}

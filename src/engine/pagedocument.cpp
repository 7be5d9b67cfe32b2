#include "engine/pagedocument.h"

#include "engine/enginelog.h"
#include "engine/pagedownloads.h"
#include "enginepure/userfolder.h"
#include "ports/dialogs.h"
#include "shell/safefilename.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>

namespace {

struct SaveFormat
{
    const char *filter;
    QWebEngineDownloadRequest::SavePageFormat format;
};

// The first entry is the one offered first.
const SaveFormat SaveFormats[] = {
    {QT_TRANSLATE_NOOP("PageDocument", "Web page, complete (*.html *.htm)"),
     QWebEngineDownloadRequest::CompleteHtmlSaveFormat},
    {QT_TRANSLATE_NOOP("PageDocument", "Web page, HTML only (*.html *.htm)"),
     QWebEngineDownloadRequest::SingleHtmlSaveFormat},
    {QT_TRANSLATE_NOOP("PageDocument", "Web archive, single file (*.mhtml *.mht)"),
     QWebEngineDownloadRequest::MimeHtmlSaveFormat},
};

QStringList saveFilters()
{
    QStringList filters;
    for (const SaveFormat &format : SaveFormats)
        filters.append(PageDocument::tr(format.filter));
    return filters;
}

/// The format of the chosen filter; when the dialog names none, the one the
/// file's suffix asks for.
QWebEngineDownloadRequest::SavePageFormat saveFormatFor(const QString &chosenFilter, const QString &path)
{
    for (const SaveFormat &format : SaveFormats) {
        if (chosenFilter == PageDocument::tr(format.filter))
            return format.format;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mhtml") || suffix == QLatin1String("mht"))
        return QWebEngineDownloadRequest::MimeHtmlSaveFormat;
    return QWebEngineDownloadRequest::CompleteHtmlSaveFormat;
}

bool choosePrinterWithDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

PageDocument::PageDocument(QWebEngineView *view, Dialogs *dialogs, PageDownloads *downloads)
    : QObject(view)
    , m_view(view)
    , m_dialogs(dialogs)
    , m_downloads(downloads)
    , m_choosePrinter(choosePrinterWithDialog)
{
    // Connected before any preview's wait, so the job is over when it ends.
    connect(m_view, &QWebEngineView::printFinished, this, &PageDocument::finishPrinting);
}

PageDocument::~PageDocument() = default;

bool PageDocument::saveAs()
{
    if (m_view->url().isEmpty()) {
        tell(tr("There is no page to save."));
        return false;
    }
    const QStringList filters = saveFilters();
    QString chosenFilter = filters.constFirst();
    const QString name = safeFileName(m_view->title(), tr("page")) + QStringLiteral(".html");
    const QString folder = userFolder({QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation});
    const QString path = m_dialogs->saveFile(tr("Save Page"), QDir(folder).filePath(name), filters, &chosenFilter);
    if (path.isEmpty())
        return true; // the user cancelled
    m_downloads->savePage(path, saveFormatFor(chosenFilter, path));
    return true;
}

bool PageDocument::print()
{
    if (!mayStartPrinting())
        return false;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_choosePrinter(printer.get(), m_view->window()))
        return true; // the user cancelled
    m_printer = std::move(printer);
    m_job = Job::Print;
    m_view->print(m_printer.get());
    return true;
}

bool PageDocument::printPreview()
{
    if (!mayStartPrinting())
        return false;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, m_view->window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PageDocument::paintPreview);
    preview.exec();
    return true;
}

bool PageDocument::mayStartPrinting()
{
    // With no page there is nothing to print, and nothing failed: say nothing.
    if (m_view->url().isEmpty())
        return false;
    if (m_job != Job::None) {
        tell(tr("The page is still being printed. Try again when it has finished."));
        return false;
    }
    return true;
}

void PageDocument::paintPreview(QPrinter *printer)
{
    // The preview needs its pages painted before paintRequested returns, so
    // wait for the engine; user input is held back meanwhile (a click in the
    // preview during the wait crashes the engine), and a request that
    // arrives during the wait is dropped.
    if (m_job != Job::None)
        return;
    m_job = Job::Preview;
    QEventLoop loop;
    connect(m_view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    m_view->print(printer);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PageDocument::finishPrinting(bool ok)
{
    const Job finished = std::exchange(m_job, Job::None);
    // A failed preview shows as an empty preview, which is trace enough for
    // the user; a failed print has no other trace, so it is told.
    if (finished == Job::Print && !ok)
        tell(tr("The page could not be printed."));
    else if (finished == Job::Preview && !ok)
        qCWarning(lcEngine, "the page could not be painted for the print preview");
}

void PageDocument::tell(const QString &message)
{
    m_dialogs->messageBox(message, tr("Brawlscope"));
}

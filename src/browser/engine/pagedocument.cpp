#include "browser/engine/pagedocument.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWebEngineView>

namespace {

struct SaveFormat
{
    const char *filter;
    QWebEngineDownloadRequest::SavePageFormat format;
};

// The first entry is the one offered first.
const SaveFormat SaveFormats[] = {
    {"Web page, complete (*.html *.htm)", QWebEngineDownloadRequest::CompleteHtmlSaveFormat},
    {"Web page, HTML only (*.html *.htm)", QWebEngineDownloadRequest::SingleHtmlSaveFormat},
    {"Web archive, single file (*.mhtml)", QWebEngineDownloadRequest::MimeHtmlSaveFormat},
};

/// A file name made from a page title: no path separators, no leading dot.
QString suggestedFileName(const QString &title)
{
    QString name = title.simplified();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return (name.isEmpty() ? QStringLiteral("page") : name.left(100)) + QStringLiteral(".html");
}

} // namespace

PageDocument::PageDocument(QWebEngineView *view)
    : QObject(view)
    , m_view(view)
{
    connect(m_view, &QWebEngineView::printFinished, this, [this] {
        m_printing = false;
        m_printer.reset();
    });
}

PageDocument::~PageDocument() = default;

bool PageDocument::saveAs()
{
    if (m_view->url().isEmpty())
        return false;
    QStringList filters;
    for (const SaveFormat &format : SaveFormats)
        filters.append(QLatin1String(format.filter));
    QString chosenFilter = filters.constFirst();
    const QString path = QFileDialog::getSaveFileName(m_view->window(), QStringLiteral("Save"),
                                                      QDir::home().filePath(suggestedFileName(m_view->title())),
                                                      filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty())
        return true; // the user cancelled
    const auto format = SaveFormats[qMax(0, filters.indexOf(chosenFilter))].format;
    m_view->page()->save(path, format);
    return true;
}

bool PageDocument::print()
{
    // The engine refuses a second print while one runs, and never says so.
    if (m_printing)
        return false;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), m_view->window());
    if (dialog.exec() != QDialog::Accepted)
        return true;
    m_printer = std::move(printer);
    m_printing = true;
    m_view->print(m_printer.get());
    return true;
}

bool PageDocument::printPreview()
{
    if (m_printing)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, m_view->window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PageDocument::paintPreview);
    preview.exec();
    return true;
}

void PageDocument::paintPreview(QPrinter *printer)
{
    // The preview needs its pages painted before paintRequested returns, so
    // wait for the engine; user input is held back meanwhile, and a request
    // that arrives during the wait is dropped.
    if (m_printing)
        return;
    m_printing = true;
    QEventLoop loop;
    connect(m_view, &QWebEngineView::printFinished, &loop, &QEventLoop::quit);
    m_view->print(printer);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

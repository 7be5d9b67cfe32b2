#pragma once

#include <QObject>

#include <functional>
#include <memory>

class Dialogs;
class PageDownloads;
class QPrinter;
class QWebEngineView;
class QWidget;

/// The web view's own save-as, print and print preview on the page the view
/// shows. Every question goes through the Dialogs port, except the choice of
/// printer, which a PrinterChooser makes (the print dialog by default).
///
/// One print or preview runs at a time: the engine drops a second print()
/// without a word, so a second request is refused here and the user told.
class PageDocument : public QObject
{
    Q_OBJECT
public:
    /// Sets up printer for a print, parented to parent; false on Cancel.
    using PrinterChooser = std::function<bool(QPrinter *printer, QWidget *parent)>;

    /// Acts on view's page, asks through dialogs and saves through
    /// downloads, the page's downloads (none may be null).
    PageDocument(QWebEngineView *view, Dialogs *dialogs, PageDownloads *downloads);
    ~PageDocument() override;

    /// Asks where and in which format to save the page, then saves it
    /// (PageDownloads reports how that went). False when there is no page
    /// to save.
    bool saveAs();
    /// Lets the user choose a printer, then prints. False when there is no
    /// page or a print still runs; the user is told why.
    bool print();
    /// Shows the print preview. False when there is no page or a print
    /// still runs; the user is told why.
    bool printPreview();

    /// Replaces the print dialog; tests choose a PDF file with it.
    void setPrinterChooser(PrinterChooser chooser) { m_choosePrinter = std::move(chooser); }

private:
    enum class Job { None, Print, Preview };

    /// Whether a print or preview may start now: not without a page, and
    /// not while another runs, which the user is told.
    bool mayStartPrinting();
    void finishPrinting(bool ok);
    void paintPreview(QPrinter *printer);
    void tell(const QString &message);

    QWebEngineView *m_view;
    Dialogs *m_dialogs;
    PageDownloads *m_downloads;
    PrinterChooser m_choosePrinter;
    std::unique_ptr<QPrinter> m_printer; ///< Lives until the engine has printed.
    Job m_job = Job::None;
};

#pragma once

#include <QObject>

#include <memory>

class QPrinter;
class QWebEngineView;

/// The web view's own save-as, print and print preview, each with its
/// standard dialog, on the page the view shows.
class PageDocument : public QObject
{
    Q_OBJECT
public:
    /// Acts on view's page; dialogs are modal to view's window.
    explicit PageDocument(QWebEngineView *view);
    ~PageDocument() override;

    /// Asks where and how to save the page, then saves it. False when
    /// there is no page to save.
    bool saveAs();
    /// Asks for a printer, then prints. False while a print still runs.
    bool print();
    /// Shows the print preview. False while a print still runs.
    bool printPreview();

private:
    void paintPreview(QPrinter *printer);

    QWebEngineView *m_view;
    std::unique_ptr<QPrinter> m_printer; ///< Lives until the engine has printed.
    bool m_printing = false;
};

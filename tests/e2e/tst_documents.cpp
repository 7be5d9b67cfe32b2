#include "engine/enginewebview.h"
#include "engine/pagedocument.h"
#include "enginetest.h"
#include "shell/safefilename.h"
#include "windowfixture.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <QTest>
#include <QTimer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

/// How long the engine may take from a save to the profile's download
/// request; a save that starts reaches it within a few milliseconds.
constexpr int SaveStartsWithinMs = 200;

/// Text the page shows, to be found again in what was saved.
constexpr char Marker[] = "Pereira-stops-Hill";

/// A file larger than one network read, holding every byte value.
QByteArray fileBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 300 * 1024; ++i)
        bytes.append(char((i * 7 + i / 256) & 0xff));
    return bytes;
}

/// A one-page PDF showing text.
QByteArray pdfShowing(const QString &text)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(QPointF(100, 400), text);
    }
    return buffer.data();
}

/// A title meant to lead a file out of its folder and break what shows it.
constexpr char HostileTitle[] =
    "../../etc/<script>alert(\"x\")</script> 'q' /passwd "
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT"
    "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT";

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Whether anyone but the user may change path: files written for the user
/// keep to the user's own permissions.
bool othersMayWrite(const QString &path)
{
    return QFileInfo(path).permissions() & (QFileDevice::WriteOther | QFileDevice::WriteGroup);
}

/// Whether the status bar was given text since status began to listen.
/// Not only the last text: a page's own late events may follow it (the PDF
/// viewer's do).
bool said(const QSignalSpy &status, const QString &text)
{
    return std::any_of(status.cbegin(), status.cend(),
                       [&text](const QList<QVariant> &arguments) { return arguments.constFirst() == text; });
}

/// The status bar's texts since status began to listen, for a failure's message.
QByteArray texts(const QSignalSpy &status)
{
    QStringList all;
    for (const QList<QVariant> &arguments : status)
        all.append(arguments.constFirst().toString());
    return all.join(QStringLiteral(" / ")).toUtf8();
}

} // namespace

/// Save, print, print preview and downloads of the main window on the real
/// engine. Pages and files come from a loopback server; every dialog is
/// answered by the scripted dialogs, the printer by a PDF file.
class tst_Documents : public QObject
{
    Q_OBJECT
public:
    explicit tst_Documents(LoopbackHttpServer *proxy)
        : m_proxy(proxy)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void printWritesThePageToTheChosenPdf();
    void secondPrintWhileOneRunsIsRefusedAndTheFirstCompletes();
    void failedPrintIsReported();
    void printWhileThePageLoadsFinishes();
    void commandWithNoPage_data();
    void commandWithNoPage();
    void previewShowsThePagesOfThePage();
    void saveWritesThePageInTheChosenFormat_data();
    void saveWritesThePageInTheChosenFormat();
    void cancelledSaveWritesNothing();
    void hostileTitleIsOfferedAsOneSafeName();
    void downloadLandsInTheChosenFileExactly_data();
    void downloadLandsInTheChosenFileExactly();
    void cancelledDownloadLeavesNoFile();
    void downloadReplacesAFileOnlyWhenTheUserAgreed();
    void dialogOpensInTheUserFolderMadeWhenMissing_data();
    void dialogOpensInTheUserFolderMadeWhenMissing();
    void pdfShowsInThePage();
    void savedAndDownloadedPdfAreEachAskedOnce();

private:
    QString address(const char *path) const { return m_pages.url(QLatin1String(path)).toString(); }
    ScriptedDialogs &dialogs() { return m_fixture->dialogs; }
    /// Prints through the Print item into a PDF file at path.
    void printTo(const QString &path);
    /// Runs script on the page shown; true once it has run.
    bool run(const QString &script);
    /// Starts the download of the card as the row of the test says.
    void startDownload(const QString &how);

    LoopbackHttpServer *m_proxy;
    LoopbackHttpServer m_pages;
    std::unique_ptr<WindowFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_out;
    EngineWebView *m_view = nullptr;
    QByteArray m_results; ///< The PDF at /files/results.pdf.
};

void tst_Documents::initTestCase()
{
    QVERIFY(m_pages.listen());
    m_pages.setPage(QStringLiteral("/card.html"),
                    htmlPage("UFC 300: Main/Co-main", QByteArray("<h1>Main card</h1><p>") + Marker + "</p>"));
    m_pages.setPage(QStringLiteral("/links.html"),
                    htmlPage("Downloads", "<a id=card download href=\"/files/card.pdf\">The card</a>"));
    m_pages.setPage(QStringLiteral("/hostile.html"), htmlPage(HostileTitle));
    // A type the engine cannot show: it asks for a download.
    m_pages.setPage(QStringLiteral("/files/card.pdf"), fileBytes(), "application/octet-stream");
    m_results = pdfShowing(QLatin1String(Marker));
    m_pages.setPage(QStringLiteral("/files/results.pdf"), m_results, "application/pdf");
}

void tst_Documents::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    QVERIFY(m_out->isValid());
    m_fixture = std::make_unique<WindowFixture>();
    m_view = new EngineWebView(engineTestProfile(), &m_fixture->dialogs);
    QVERIFY(showOnHome(*m_fixture, m_view, address("/card.html")));
}

void tst_Documents::cleanup()
{
    m_fixture.reset();
    m_view = nullptr;
    m_out.reset();
    QVERIFY2(m_proxy->requestedUrls().isEmpty(), qPrintable(m_proxy->requestedUrls().join(QLatin1Char(' '))));
}

void tst_Documents::printTo(const QString &path)
{
    m_view->document()->setPrinterChooser([path](QPrinter *printer, QWidget *) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        return true;
    });
    m_fixture->window->menus().action(QStringLiteral("mnuprint"))->trigger();
}

bool tst_Documents::run(const QString &script)
{
    // The callback may outlive this call, so it only touches shared state.
    auto done = std::make_shared<bool>(false);
    m_view->engineView()->page()->runJavaScript(script, [done](const QVariant &) { *done = true; });
    return QTest::qWaitFor([done] { return *done; }, 10000);
}

void tst_Documents::startDownload(const QString &how)
{
    if (how == QLatin1String("navigation")) {
        m_view->navigate(address("/files/card.pdf"));
        return;
    }
    QVERIFY(loadBy(m_view, [this] { m_view->navigate(address("/links.html")); }));
    QVERIFY(run(QStringLiteral("document.getElementById('card').click()")));
}

void tst_Documents::printWritesThePageToTheChosenPdf()
{
    const QString pdf = m_out->filePath(QStringLiteral("card.pdf"));
    QSignalSpy finished(m_view->engineView(), &QWebEngineView::printFinished);
    printTo(pdf);
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), true);
    const QByteArray written = contentsOf(pdf);
    QVERIFY(written.startsWith("%PDF"));
    QVERIFY(written.contains("/Type /Page") || written.contains("/Type/Page"));
    QVERIFY(!othersMayWrite(pdf));
    QCOMPARE(dialogs().asked, QStringList());
    QCOMPARE(m_fixture->window->focusWidget(), m_view->engineView()->focusProxy());
}

void tst_Documents::secondPrintWhileOneRunsIsRefusedAndTheFirstCompletes()
{
    // The engine drops a second print without ever finishing it: a print
    // started meanwhile must be refused aloud, not left hanging.
    const QString first = m_out->filePath(QStringLiteral("first.pdf"));
    const QString second = m_out->filePath(QStringLiteral("second.pdf"));
    QSignalSpy finished(m_view->engineView(), &QWebEngineView::printFinished);
    printTo(first);
    printTo(second);
    QCOMPARE(dialogs().asked,
             QStringList{QStringLiteral(
                 "message Brawlscope|The page is still being printed. Try again when it has finished.")});
    QVERIFY(finished.wait(30000));
    QVERIFY(contentsOf(first).startsWith("%PDF"));
    QVERIFY(!QFile::exists(second));
    // Once it has finished, printing works again.
    printTo(second);
    QVERIFY(finished.wait(30000));
    QVERIFY(contentsOf(second).startsWith("%PDF"));
}

void tst_Documents::failedPrintIsReported()
{
    // A print the engine could not finish was once reported nowhere.
    QSignalSpy finished(m_view->engineView(), &QWebEngineView::printFinished);
    printTo(m_out->filePath(QStringLiteral("no such folder/card.pdf")));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.constFirst().constFirst().toBool(), false);
    QCOMPARE(dialogs().asked, QStringList{QStringLiteral("message Brawlscope|The page could not be printed.")});
}

void tst_Documents::printWhileThePageLoadsFinishes()
{
    const QString pdf = m_out->filePath(QStringLiteral("loading.pdf"));
    QSignalSpy finished(m_view->engineView(), &QWebEngineView::printFinished);
    QSignalSpy loaded(m_view->engineView(), &QWebEngineView::loadFinished);
    m_view->navigate(address("/links.html"));
    printTo(pdf);
    QVERIFY(finished.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QCOMPARE(m_view->engineView()->title(), QStringLiteral("Downloads"));
}

void tst_Documents::commandWithNoPage_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("message"); // "": nothing failed, nothing is said
    QTest::newRow("save") << int(WebView::SaveAs) << "There is no page to save.";
    QTest::newRow("print") << int(WebView::Print) << "";
    QTest::newRow("preview") << int(WebView::PrintPreview) << "";
}

void tst_Documents::commandWithNoPage()
{
    QFETCH(int, command);
    QFETCH(QString, message);
    ScriptedDialogs scripted;
    EngineWebView blank(engineTestProfile(), &scripted);
    bool printerAsked = false;
    blank.document()->setPrinterChooser([&printerAsked](QPrinter *, QWidget *) {
        printerAsked = true;
        return true;
    });
    QCOMPARE(blank.execWB(WebView::Command(command), 0), false);
    QCOMPARE(scripted.asked,
             message.isEmpty() ? QStringList{} : QStringList{QStringLiteral("message Brawlscope|") + message});
    QVERIFY(!printerAsked);
}

void tst_Documents::previewShowsThePagesOfThePage()
{
    // The preview's pages are painted while paintRequested waits for the
    // engine; without the wait the preview is empty.
    auto pageCount = std::make_shared<std::optional<int>>();
    QTimer inspector;
    QElapsedTimer waited;
    waited.start();
    connect(&inspector, &QTimer::timeout, this, [pageCount, &waited] {
        auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *preview = dialog->findChild<QPrintPreviewWidget *>();
        if (preview && (preview->pageCount() > 0 || waited.elapsed() > 30000)) {
            *pageCount = preview->pageCount();
            dialog->reject();
        }
    });
    inspector.start(100);
    m_fixture->window->menus().action(QStringLiteral("mnuprintpreview"))->trigger();
    QVERIFY(pageCount->has_value());
    QCOMPARE_GT(**pageCount, 0);
    QCOMPARE(dialogs().asked, QStringList());
    // The window takes the focus back from the closed preview.
    QTRY_COMPARE(m_fixture->window->focusWidget(), m_view->engineView()->focusProxy());
}

void tst_Documents::saveWritesThePageInTheChosenFormat_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("complete") << "Web page, complete (*.html *.htm)" << "card.html";
    QTest::newRow("HTML only") << "Web page, HTML only (*.html *.htm)" << "card.html";
    QTest::newRow("web archive") << "Web archive, single file (*.mhtml *.mht)" << "card.mhtml";
}

void tst_Documents::saveWritesThePageInTheChosenFormat()
{
    QFETCH(QString, filter);
    QFETCH(QString, fileName);
    const QString path = m_out->filePath(fileName);
    dialogs().saveAnswers.enqueue({path, filter});
    QSignalSpy status(m_view, &WebView::statusTextChange);
    m_fixture->window->menus().action(QStringLiteral("mnusave"))->trigger();

    // Offered in the documents folder under the title, made a safe name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(dialogs().asked,
             QStringList{QStringLiteral("save Save Page|") + documents
                         + QStringLiteral("/UFC 300- Main-Co-main.html|Web page, complete (*.html *.htm);;"
                                          "Web page, HTML only (*.html *.htm);;"
                                          "Web archive, single file (*.mhtml *.mht)")});
    const QString saved = QStringLiteral("Saved the page to ") + path;
    QTRY_VERIFY2_WITH_TIMEOUT(said(status, saved), texts(status).constData(), 20000);
    QByteArray written = contentsOf(path);
    written.replace("=\r\n", ""); // soft line breaks of the web archive
    QVERIFY2(written.contains(Marker), written.left(400).constData());
    const bool isArchive = fileName.endsWith(QLatin1String(".mhtml"));
    QCOMPARE(written.startsWith("<"), !isArchive);
    QVERIFY(!othersMayWrite(path));
}

void tst_Documents::cancelledSaveWritesNothing()
{
    QSignalSpy requested(m_view->engineView()->page()->profile(), &QWebEngineProfile::downloadRequested);
    m_fixture->window->menus().action(QStringLiteral("mnusave"))->trigger();
    QCOMPARE(dialogs().asked.size(), 1);
    // A save the engine was asked for reaches the profile within this time;
    // nothing marks that none was.
    QVERIFY(!requested.wait(SaveStartsWithinMs));
    QCOMPARE(QDir(m_out->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_Documents::hostileTitleIsOfferedAsOneSafeName()
{
    QVERIFY(loadBy(m_view, [this] { m_view->navigate(address("/hostile.html")); }));
    m_fixture->window->menus().action(QStringLiteral("mnusave"))->trigger(); // and cancelled
    QCOMPARE(dialogs().asked.size(), 1);
    const QString offered = dialogs().asked.constFirst().section(u'|', 1, 1);
    const QFileInfo name(offered);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(name.absolutePath(), QDir(documents).absolutePath());
    QCOMPARE(name.fileName(), safeFileName(m_view->locationName(), QStringLiteral("page")) + QStringLiteral(".html"));
    QVERIFY(m_view->locationName().startsWith(QStringLiteral("../../etc/<script>")));
    QVERIFY(!name.fileName().startsWith(u'.'));
    QVERIFY(name.fileName().toUtf8().size() <= 205);
    QCOMPARE(QDir(m_out->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void tst_Documents::downloadLandsInTheChosenFileExactly_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("address of the file") << "navigation";
    QTest::newRow("link with download") << "link";
}

void tst_Documents::downloadLandsInTheChosenFileExactly()
{
    QFETCH(QString, how);
    const QString path = m_out->filePath(QStringLiteral("fight card.pdf"));
    dialogs().saveAnswers.enqueue({path, {}});
    QSignalSpy status(m_view, &WebView::statusTextChange);
    startDownload(how);

    const QString done = QStringLiteral("Downloaded fight card.pdf to ") + m_out->path();
    QTRY_VERIFY2_WITH_TIMEOUT(said(status, done), texts(status).constData(), 20000);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QCOMPARE(dialogs().asked,
             QStringList{QStringLiteral("save Save Download|") + downloads + QStringLiteral("/card.pdf|All files (*)")});
    QVERIFY(contentsOf(path) == fileBytes());
    QVERIFY(!othersMayWrite(path));
    QVERIFY(std::any_of(status.cbegin(), status.cend(), [](const QList<QVariant> &text) {
        return text.constFirst().toString().startsWith(QLatin1String("Downloading fight card.pdf: "));
    }));
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList{QStringLiteral("fight card.pdf")});
}

void tst_Documents::cancelledDownloadLeavesNoFile()
{
    QSignalSpy status(m_view, &WebView::statusTextChange);
    QSignalSpy requested(m_view->engineView()->page()->profile(), &QWebEngineProfile::downloadRequested);
    m_view->navigate(address("/files/card.pdf"));
    QTRY_COMPARE_WITH_TIMEOUT(requested.size(), 1, 20000);
    QCOMPARE(dialogs().asked.size(), 1);
    // The window answered the request before the spy recorded it; once
    // cancelled, a request is over and the engine writes nothing for it.
    const auto *download = requested.constFirst().constFirst().value<QWebEngineDownloadRequest *>();
    QCOMPARE(download->state(), QWebEngineDownloadRequest::DownloadCancelled);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(!QFile::exists(QDir(downloads).filePath(QStringLiteral("card.pdf"))));
    QCOMPARE(QDir(m_out->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    for (const QList<QVariant> &text : status)
        QVERIFY(!text.constFirst().toString().startsWith(QLatin1String("Download")));
}

void tst_Documents::downloadReplacesAFileOnlyWhenTheUserAgreed()
{
    // The dialog asked before returning an existing name: the user's answer
    // is that file, not a renamed copy beside it.
    const QString path = m_out->filePath(QStringLiteral("card.pdf"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older card, longer than nothing");
    old.close();
    dialogs().saveAnswers.enqueue({path, {}});
    QSignalSpy status(m_view, &WebView::statusTextChange);
    m_view->navigate(address("/files/card.pdf"));
    const QString done = QStringLiteral("Downloaded card.pdf to ") + m_out->path();
    QTRY_VERIFY2_WITH_TIMEOUT(said(status, done), texts(status).constData(), 20000);
    QVERIFY(contentsOf(path) == fileBytes());
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList{QStringLiteral("card.pdf")});
}

void tst_Documents::dialogOpensInTheUserFolderMadeWhenMissing_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStandardPaths::StandardLocation>("location");
    QTest::addColumn<QString>("asked"); // the question, after "save " and before the folder
    QTest::newRow("download") << "download" << QStandardPaths::DownloadLocation << "Save Download|";
    QTest::newRow("save page") << "mnusave" << QStandardPaths::DocumentsLocation << "Save Page|";
}

void tst_Documents::dialogOpensInTheUserFolderMadeWhenMissing()
{
    // A dialog preset to a missing folder once opened in the working folder.
    QFETCH(QString, command);
    QFETCH(QStandardPaths::StandardLocation, location);
    QFETCH(QString, asked);
    const QString folder = QStandardPaths::writableLocation(location);
    QVERIFY(QDir(folder).removeRecursively());
    if (command == QLatin1String("download"))
        m_view->navigate(address("/files/card.pdf")); // and cancelled
    else
        m_fixture->window->menus().action(command)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(dialogs().asked.size(), 1, 20000);
    QVERIFY2(dialogs().asked.constFirst().startsWith(QStringLiteral("save ") + asked + folder + u'/'),
             qPrintable(dialogs().asked.constFirst()));
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_Documents::pdfShowsInThePage()
{
    // The engine's own viewer shows it: no download, no question.
    QSignalSpy requested(m_view->engineView()->page()->profile(), &QWebEngineProfile::downloadRequested);
    const QString pdf = address("/files/results.pdf");
    QVERIFY(loadBy(m_view, [this, &pdf] { m_view->navigate(pdf); }));
    QCOMPARE(evaluateOn(m_view, QStringLiteral("document.contentType")).toString(), QStringLiteral("application/pdf"));
    const QString viewers = QStringLiteral("document.querySelectorAll('embed[type=\"application/pdf\"]').length");
    QCOMPARE(evaluateOn(m_view, viewers).toInt(), 1);
    QCOMPARE(m_view->locationURL(), pdf);
    QVERIFY(requested.isEmpty());
    QCOMPARE(dialogs().asked, QStringList());
}

void tst_Documents::savedAndDownloadedPdfAreEachAskedOnce()
{
    // The engine saves a PDF it shows as a download of its address, which
    // once asked the user a second time, for another place; a download of
    // that same address is still a download.
    const QString pdf = address("/files/results.pdf");
    QVERIFY(loadBy(m_view, [this, &pdf] { m_view->navigate(pdf); }));
    const QString saved = m_out->filePath(QStringLiteral("results.pdf"));
    const QString downloaded = m_out->filePath(QStringLiteral("results copy.pdf"));
    dialogs().saveAnswers.enqueue({saved, {}});
    dialogs().saveAnswers.enqueue({downloaded, {}});
    QSignalSpy status(m_view, &WebView::statusTextChange);
    const auto failure = [this, &status] {
        return QByteArray(texts(status) + " | asked: " + dialogs().asked.join(u'/').toUtf8());
    };

    m_fixture->window->menus().action(QStringLiteral("mnusave"))->trigger();
    QTRY_VERIFY2_WITH_TIMEOUT(said(status, QStringLiteral("Saved the page to ") + saved), failure().constData(), 20000);
    QCOMPARE(dialogs().asked.size(), 1);
    QVERIFY(dialogs().asked.constFirst().startsWith(QStringLiteral("save Save Page|")));

    QVERIFY(run(QStringLiteral("const link = document.createElement('a'); link.href = location.href;"
                               "link.download = ''; document.body.appendChild(link); link.click();")));
    const QString done = QStringLiteral("Downloaded results copy.pdf to ") + m_out->path();
    QTRY_VERIFY2_WITH_TIMEOUT(said(status, done), failure().constData(), 20000);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QCOMPARE(dialogs().asked.size(), 2);
    QCOMPARE(dialogs().asked.constLast(),
             QStringLiteral("save Save Download|") + downloads + QStringLiteral("/results.pdf|All files (*)"));
    QVERIFY(contentsOf(saved) == m_results);
    QVERIFY(contentsOf(downloaded) == m_results);
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("results copy.pdf"), QStringLiteral("results.pdf")}));
}

int main(int argc, char *argv[])
{
    // Saved pages and downloads are offered in the user's folders: a
    // temporary home keeps the real ones out of reach.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    // The usual mask: what the program writes may then be changed by the
    // user alone unless it widens the permissions itself.
    umask(022);
    return runEngineTest<tst_Documents>(argc, argv);
}

#include "tst_documents.moc"

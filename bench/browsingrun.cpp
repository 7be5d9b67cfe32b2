// One long browsing session, timed: 300 navigations between loopback pages,
// made either in the browser's own main window (--browser) or in a bare engine
// window (--baseline) loading the same addresses in the same order. Both run
// the engine with the browser's flags, behind the tests' loopback proxy, so
// nothing leaves the machine. Prints one JSON line: every navigation's latency
// and the memory of the whole process tree after 50, 150 and 300 navigations.
// With --stay the program then idles on its last page until it is stopped, so
// bench/run-browsing can measure its idle load.

#include "app/browserapplication.h"
#include "browser/browsercontrols.h"
#include "engine/engineenvironment.h"
#include "engine/enginewebview.h"
#include "browser/frmbrowser.h"
#include "browser/sitetabs.h"
#include "loopbackhttpserver.h"
#include "offlineengine.h"
#include "search/enginecatalogue.h"
#include "settings/inisettingsstore.h"
#include "settings/settingskeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include <unistd.h>

namespace SK = SettingsKeys;

namespace {

constexpr int Navigations = 300;
/// Memory is read every 25 navigations from the 50th: its growth is fitted
/// over all of them, since one reading depends on where the last garbage
/// collection left the heap.
constexpr int MemoryCheckpoints[] = {50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300};
constexpr int LoadTimeoutMs = 20000;
/// Lets the engine finish what a load leaves behind before memory is read.
constexpr int SettleBeforeMemoryMs = 1000;

enum class Move { Typed, Back, Forward, Search, SiteTab, HomeTab };

/// The moves of one round, repeated until the session has its navigations.
/// Every move shows a page whose title differs from the one before it, so the
/// caption changing is part of each measured navigation.
constexpr Move Round[] = {Move::Typed, Move::Typed,   Move::Back,   Move::Forward, Move::Search,
                          Move::SiteTab, Move::Back,  Move::Typed,  Move::HomeTab, Move::Search};

const char *moveName(Move move)
{
    switch (move) {
    case Move::Typed: return "typed";
    case Move::Back: return "back";
    case Move::Forward: return "forward";
    case Move::Search: return "search";
    case Move::SiteTab: return "site tab";
    case Move::HomeTab: return "home tab";
    }
    return "";
}

/// One navigation of the session: what the user does and what it shows.
struct Step
{
    Move move;
    QString input; ///< Typed address, search words, or the tab's index.
    QUrl url;      ///< The address loaded (for back and forward: the one returned to).
    QString title; ///< The title of the page shown.
};

QByteArray page(const QString &title)
{
    return QByteArrayLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>") + title.toUtf8()
        + QByteArrayLiteral("</title><link rel=\"icon\" href=\"data:,\"></head><body><h1>") + title.toUtf8()
        + QByteArrayLiteral("</h1><p>Main card at 22:00: five fights, two title bouts.</p></body></html>");
}

/// What the recording proxy titles its answer for url.
QString proxyTitle(const QUrl &url)
{
    return QStringLiteral("Proxy: ") + url.host();
}

/// The session's steps, with the loopback pages they need registered on pages.
/// Back and forward are resolved against the history the session builds.
QList<Step> plan(LoopbackHttpServer &pages, const QUrl &home)
{
    struct Shown
    {
        QUrl url;
        QString title;
    };
    QList<Shown> history{{home, QStringLiteral("Home card")}};
    qsizetype current = 0;
    const auto visit = [&](const QUrl &url, const QString &title) {
        history.resize(current + 1);
        history.append({url, title});
        ++current;
    };

    const EngineEntry *engine = FindEngine(SK::DefaultEngine);
    QList<Step> steps;
    int typed = 0;
    for (int round = 0; steps.size() < Navigations; ++round) {
        for (const Move move : Round) {
            if (steps.size() == Navigations)
                break;
            Step step{move, {}, {}, {}};
            switch (move) {
            case Move::Typed: {
                const QString path = QStringLiteral("/card-%1.html").arg(++typed);
                step.title = QStringLiteral("Card %1").arg(typed);
                pages.setPage(path, page(step.title));
                step.url = pages.url(path);
                step.input = step.url.toString();
                visit(step.url, step.title);
                break;
            }
            case Move::Back:
            case Move::Forward:
                current += move == Move::Back ? -1 : 1;
                Q_ASSERT(current >= 0 && current < history.size());
                step.url = history.at(current).url;
                step.title = history.at(current).title;
                break;
            case Move::Search:
                step.input = QStringLiteral("welterweight%1").arg(steps.size());
                step.url = QUrl(BuildSearchUrl(*engine, step.input));
                step.title = proxyTitle(step.url);
                visit(step.url, step.title);
                break;
            case Move::SiteTab: {
                const int tab = round % SiteTabs::tabs().size();
                step.input = QString::number(tab + 1); // tab 0 is the home tab
                step.url = QUrl(QLatin1String(SiteTabs::tabs().at(tab).target));
                step.title = proxyTitle(step.url);
                visit(step.url, step.title);
                break;
            }
            case Move::HomeTab:
                step.input = QStringLiteral("0");
                step.url = home;
                step.title = QStringLiteral("Home card");
                visit(step.url, step.title);
                break;
            }
            steps.append(step);
        }
    }
    return steps;
}

/// A window showing the engine's pages that the session drives.
class Session
{
public:
    virtual ~Session() = default;
    virtual QWebEngineView *engineView() const = 0;
    /// The top-level window whose caption tells which page is shown.
    virtual QWidget *window() const = 0;
    /// The caption once the page titled title is shown.
    virtual QString caption(const QString &title) const = 0;
    /// Prepares step as far as the user gets before its last key or click.
    virtual bool prepare(const Step &step) = 0;
    /// The last key or click of step, which starts its navigation.
    virtual void trigger(const Step &step) = 0;
};

/// The browser's own window, built as the program builds it, driven as a user
/// does: keys into the address and search boxes, clicks on tabs and buttons.
class BrowserSession : public Session
{
public:
    BrowserSession()
        : m_window(m_application.showMainWindow())
        , m_view(dynamic_cast<EngineWebView *>(m_window->controls().WebBrowser1))
    {
    }

    QWebEngineView *engineView() const override { return m_view ? m_view->engineView() : nullptr; }
    QWidget *window() const override { return m_window; }
    QString caption(const QString &title) const override { return QStringLiteral("Brawlscope - ") + title; }

    bool prepare(const Step &step) override
    {
        const BrowserControls &controls = m_window->controls();
        switch (step.move) {
        case Move::Typed:
            controls.Combo1->setFocus();
            controls.Combo1->clearEditText();
            QTest::keyClicks(controls.Combo1, step.input);
            return controls.Combo1->currentText() == step.input;
        case Move::Search:
            controls.Text1->setFocus();
            controls.Text1->clear();
            QTest::keyClicks(controls.Text1, step.input);
            return controls.Text1->text() == step.input;
        case Move::SiteTab:
        case Move::HomeTab:
            return !controls.TabStrip1->tabRect(step.input.toInt()).isEmpty();
        case Move::Back:
        case Move::Forward:
            return toolbarButton(step.move) != nullptr;
        }
        return false;
    }

    void trigger(const Step &step) override
    {
        const BrowserControls &controls = m_window->controls();
        switch (step.move) {
        case Move::Typed:
            QTest::keyClick(controls.Combo1, Qt::Key_Return);
            break;
        case Move::Search:
            QTest::keyClick(controls.Text1, Qt::Key_Return);
            break;
        case Move::SiteTab:
        case Move::HomeTab:
            QTest::mouseClick(controls.TabStrip1, Qt::LeftButton, {},
                              controls.TabStrip1->tabRect(step.input.toInt()).center());
            break;
        case Move::Back:
        case Move::Forward:
            QTest::mouseClick(toolbarButton(step.move), Qt::LeftButton);
            break;
        }
    }

private:
    QWidget *toolbarButton(Move move) const
    {
        QToolBar *toolbar = m_window->controls().Toolbar1;
        QAction *action = toolbar->findChild<QAction *>(
            move == Move::Back ? QStringLiteral("back") : QStringLiteral("forward"));
        QWidget *button = action ? toolbar->widgetForAction(action) : nullptr;
        return button && button->isVisible() ? button : nullptr;
    }

    BrowserApplication m_application;
    frmBrowser *m_window;
    EngineWebView *m_view;
};

/// The smallest engine window, as bench/baseline.cpp builds it, loading each
/// step's address directly and moving through its history by itself.
class BaselineSession : public Session
{
public:
    explicit BaselineSession(const QUrl &home)
    {
        m_view->setPage(new QWebEnginePage(m_profile.get(), m_view.get()));
        QObject::connect(m_view.get(), &QWebEngineView::titleChanged, m_view.get(), &QWidget::setWindowTitle);
        // The browser's client area, so both windows have about as many pixels to paint.
        m_view->resize(1144, 802);
        m_view->setUrl(home);
        m_view->show();
    }

    QWebEngineView *engineView() const override { return m_view.get(); }
    QWidget *window() const override { return engineView(); }
    QString caption(const QString &title) const override { return title; }
    bool prepare(const Step &step) override
    {
        if (step.move == Move::Back)
            return m_view->history()->canGoBack();
        if (step.move == Move::Forward)
            return m_view->history()->canGoForward();
        return true;
    }

    void trigger(const Step &step) override
    {
        switch (step.move) {
        case Move::Back:
            m_view->back();
            break;
        case Move::Forward:
            m_view->forward();
            break;
        default:
            m_view->setUrl(step.url);
            break;
        }
    }

private:
    /// Persistent, as in bench/baseline.cpp; closed after the view.
    std::unique_ptr<QWebEngineProfile> m_profile = std::make_unique<QWebEngineProfile>(QStringLiteral("baseline"));
    std::unique_ptr<QWebEngineView> m_view = std::make_unique<QWebEngineView>();
};

/// Waits until a navigation has loaded and its caption is shown; constructed
/// before the navigation starts, so that no signal is missed.
class NavigationWatch
{
public:
    NavigationWatch(const Session &session, const QString &caption)
        : m_window(session.window())
        , m_caption(caption)
    {
        QObject::connect(session.engineView(), &QWebEngineView::loadFinished, &m_loop, [this](bool ok) {
            // An interrupted earlier load reports false; only success ends the wait.
            m_loaded = m_loaded || ok;
            check();
        });
        QObject::connect(m_window, &QWidget::windowTitleChanged, &m_loop, [this] { check(); });
        QObject::connect(&m_timeout, &QTimer::timeout, &m_loop, [this] { m_loop.exit(1); });
        m_timeout.setSingleShot(true);
    }

    /// Starts the clock; call right before the navigation's trigger.
    void start() { m_clock.start(); }

    /// Milliseconds from start() until shown, or a negative value on timeout.
    double wait()
    {
        if (!m_done) {
            m_timeout.start(LoadTimeoutMs);
            if (m_loop.exec() != 0)
                return -1;
        }
        return m_elapsedNs / 1e6;
    }

private:
    void check()
    {
        if (m_done || !m_loaded || m_window->windowTitle() != m_caption)
            return;
        m_elapsedNs = m_clock.nsecsElapsed();
        m_done = true;
        m_loop.quit();
    }

    QWidget *m_window;
    QString m_caption;
    QEventLoop m_loop;
    QTimer m_timeout;
    QElapsedTimer m_clock;
    qint64 m_elapsedNs = 0;
    bool m_loaded = false;
    bool m_done = false;
};

/// Memory of a process and all its descendants, summed over the processes.
struct TreeMemory
{
    double pssMiB = 0;
    double rssMiB = 0;
    double onceMiB = 0; ///< Every page the tree uses, counted once: not moved by other programs.
    double programPssMiB = 0; ///< The program's own process: the widgets and the engine's browser side.
    double rendererPssMiB = 0; ///< The engine's page renderers.
    int processes = 0;
};

/// Appends the physical frames of the pages pid has in memory to frames. Only
/// mappings with resident pages are looked up: the engine reserves far more
/// address space than it uses. Frame numbers read as 0 unless run as root.
void appendPresentFrames(pid_t pid, std::vector<quint64> &frames)
{
    constexpr quint64 Present = quint64(1) << 63;
    constexpr quint64 FrameMask = (quint64(1) << 55) - 1;
    static const qint64 pageSize = sysconf(_SC_PAGESIZE);
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    QFile pagemap(QStringLiteral("/proc/%1/pagemap").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly) || !pagemap.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    quint64 start = 0;
    quint64 end = 0;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields.at(0).contains('-') && !fields.at(0).endsWith(':')) {
            const QList<QByteArray> range = fields.at(0).split('-');
            start = range.at(0).toULongLong(nullptr, 16);
            end = range.value(1).toULongLong(nullptr, 16);
        } else if (fields.at(0) == "Rss:" && fields.at(1).toLongLong() > 0 && end > start) {
            std::vector<quint64> entries((end - start) / pageSize);
            const qint64 bytes = qint64(entries.size() * sizeof(quint64));
            if (!pagemap.seek(qint64(start / pageSize * sizeof(quint64)))
                || pagemap.read(reinterpret_cast<char *>(entries.data()), bytes) != bytes)
                continue;
            for (const quint64 entry : entries) {
                if (entry & Present)
                    frames.push_back(entry & FrameMask);
            }
        }
    }
}

/// The parent of process pid, or 0 when it cannot be read.
pid_t parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // The command name may hold blanks and parentheses: fields follow its last ')'.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toInt() : 0;
}

/// Whether process pid is one of the engine's page renderers.
bool isRenderer(pid_t pid)
{
    QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
    return commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().contains("--type=renderer");
}

TreeMemory treeMemory(pid_t root)
{
    QMultiHash<pid_t, pid_t> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool numeric = false;
        const pid_t pid = entry.toInt(&numeric);
        if (numeric)
            children.insert(parentOf(entry), pid);
    }

    TreeMemory memory;
    std::vector<quint64> frames;
    QList<pid_t> pending{root};
    while (!pending.isEmpty()) {
        const pid_t pid = pending.takeLast();
        pending.append(children.values(pid));
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue; // it ended meanwhile
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            if (fields.at(0) == "Pss:") {
                const double pss = fields.at(1).toDouble() / 1024;
                memory.pssMiB += pss;
                if (pid == root)
                    memory.programPssMiB += pss;
                else if (isRenderer(pid))
                    memory.rendererPssMiB += pss;
            } else if (fields.at(0) == "Rss:") {
                memory.rssMiB += fields.at(1).toDouble() / 1024;
            }
        }
        appendPresentFrames(pid, frames);
        ++memory.processes;
    }
    std::sort(frames.begin(), frames.end());
    const auto distinct = std::unique(frames.begin(), frames.end()) - frames.begin();
    memory.onceMiB = double(distinct) * sysconf(_SC_PAGESIZE) / (1024 * 1024);
    return memory;
}

void printLine(const QJsonObject &result)
{
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).append('\n').constData(), stdout);
    std::fflush(stdout);
}

/// Runs the session's steps; the result holds an "error" when one failed.
QJsonObject browse(Session &session, const QList<Step> &steps)
{
    QJsonArray latencies;
    QJsonArray moves;
    QJsonArray memory;
    const auto *checkpoint = std::begin(MemoryCheckpoints);
    QJsonObject result;
    for (const Step &step : steps) {
        const auto failed = [&](const char *what) {
            result.insert(QStringLiteral("error"),
                          QStringLiteral("navigation %1 (%2 to %3) %4")
                              .arg(latencies.size() + 1)
                              .arg(QLatin1String(moveName(step.move)), step.url.toString(), QLatin1String(what)));
        };
        if (!session.prepare(step)) {
            failed("could not be prepared");
            break;
        }
        NavigationWatch watch(session, session.caption(step.title));
        watch.start();
        session.trigger(step);
        const double latency = watch.wait();
        if (latency < 0) {
            failed("did not show its page in time");
            break;
        }
        latencies.append(latency);
        moves.append(QLatin1String(moveName(step.move)));
        if (checkpoint != std::end(MemoryCheckpoints) && latencies.size() == *checkpoint) {
            QTest::qWait(SettleBeforeMemoryMs);
            const TreeMemory tree = treeMemory(getpid());
            memory.append(QJsonObject{{QStringLiteral("after"), *checkpoint},
                                      {QStringLiteral("pss_mib"), tree.pssMiB},
                                      {QStringLiteral("rss_mib"), tree.rssMiB},
                                      {QStringLiteral("once_mib"), tree.onceMiB},
                                      {QStringLiteral("program_pss_mib"), tree.programPssMiB},
                                      {QStringLiteral("renderer_pss_mib"), tree.rendererPssMiB},
                                      {QStringLiteral("processes"), tree.processes}});
            ++checkpoint;
        }
    }
    result.insert(QStringLiteral("latencies_ms"), latencies);
    result.insert(QStringLiteral("moves"), moves);
    result.insert(QStringLiteral("memory"), memory);
    return result;
}

/// Waits until session shows its first page (the home page).
bool homeShown(const Session &session, const QString &caption)
{
    return QTest::qWaitFor([&session, &caption] { return session.window()->windowTitle() == caption; },
                           LoadTimeoutMs);
}

/// The program's settings and the engine's data live in folder, not in the
/// user's own, for every run.
void useScratchFolders(const QTemporaryDir &folder)
{
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const QString path = folder.filePath(QLatin1String(variable));
        QDir().mkpath(path);
        qputenv(variable, QFile::encodeName(path));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArrayList arguments(argv + 1, argv + argc);
    const bool browser = arguments.contains("--browser");
    const bool baseline = arguments.contains("--baseline");
    const bool stay = arguments.contains("--stay");
    if (browser == baseline || arguments.size() != (stay ? 2 : 1)) {
        std::fputs("usage: brawlscope-browsingrun --browser|--baseline [--stay]\n", stderr);
        return 2;
    }

    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fputs("brawlscope-browsingrun: cannot create a temporary folder\n", stderr);
        return 1;
    }
    useScratchFolders(scratch);
    // Every outside address (the site tabs, the search service) goes to this
    // proxy, which answers with a page of its own.
    LoopbackHttpServer proxy;
    if (!proxy.listen()) {
        std::fputs("brawlscope-browsingrun: cannot listen on loopback\n", stderr);
        return 1;
    }
    OfflineEngine::prepare(proxy.port());
    EngineEnvironment::prepare(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QLatin1String(SK::ApplicationName));

    LoopbackHttpServer pages;
    if (!pages.listen()) {
        std::fputs("brawlscope-browsingrun: cannot listen on loopback\n", stderr);
        return 1;
    }
    const QString homePath = QStringLiteral("/home.html");
    pages.setPage(homePath, page(QStringLiteral("Home card")));
    const QUrl home = pages.url(homePath);
    const QList<Step> steps = plan(pages, home);

    std::unique_ptr<Session> session;
    if (browser) {
        IniSettingsStore(IniSettingsStore::defaultFilePath()).saveSetting(SK::Home, SK::Address, home.toString());
        session = std::make_unique<BrowserSession>();
    } else {
        session = std::make_unique<BaselineSession>(home);
    }

    QJsonObject result;
    if (!session->engineView() || !homeShown(*session, session->caption(QStringLiteral("Home card"))))
        result.insert(QStringLiteral("error"), QStringLiteral("the home page was not shown"));
    else
        result = browse(*session, steps);
    result.insert(QStringLiteral("mode"), browser ? QStringLiteral("browser") : QStringLiteral("baseline"));
    printLine(result);
    if (result.contains(QStringLiteral("error")))
        return 1;
    // Idle on the last page until stopped, for the idle-load measurement.
    return stay ? app.exec() : 0;
}

// Micro-benchmarks of the calls the browser makes on every user action:
// reading and writing one setting, turning a keyword into a search address,
// recording a visit, searching the history and writing the session.

#include "history/historystore.h"
#include "history/sessionfile.h"
#include "search/enginecatalogue.h"
#include "settings/inisettingsstore.h"
#include "settings/settingskeys.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace SK = SettingsKeys;

namespace {

const QString TypicalKeyword = QStringLiteral("rear naked choke");

// A store on a file in a folder of its own, filled once by fill.
template<typename Store>
class StoreInFolder
{
public:
    explicit StoreInFolder(const QString &fileName, void (*fill)(Store &) = nullptr)
        : m_store(std::make_unique<Store>(m_folder.filePath(fileName)))
    {
        if (fill)
            fill(*m_store);
    }

    Store &store() { return *m_store; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Store> m_store;
};

// Filled like a well-used browser's store: every key the program keeps.
void fillSettings(IniSettingsStore &store)
{
    const QStringList favourites = {
        QStringLiteral("http://www.sherdog.com/"),
        QStringLiteral("http://www.ufc.com/schedule/event"),
        QStringLiteral("http://www.mmaweekly.com/news"),
        QStringLiteral("http://www.bjpenn.com/mma-news/"),
        QStringLiteral("http://www.tapology.com/fightcenter"),
        QStringLiteral("http://forums.sherdog.com/forums/f2/"),
        QStringLiteral("http://www.fightmetric.com/statistics/events/completed"),
        QStringLiteral("http://www.mmajunkie.com/rankings"),
        QStringLiteral("http://www.bloodyelbow.com/"),
        QStringLiteral("http://www.onefc.com/events/"),
    };
    store.saveSetting(SK::Home, SK::Engine, QStringLiteral("ask jeeves"));
    store.saveSetting(SK::Home, SK::Address, QStringLiteral("http://www.sherdog.com/news/"));
    for (int slot = 1; slot <= favourites.size(); ++slot)
        store.saveSetting(SK::Home, SK::favouriteKey(slot), favourites.at(slot - 1));
    store.saveSetting(SK::Home, SK::AddressBarFontColor, QStringLiteral("16777215"));
    store.saveSetting(SK::Home, SK::AddressBarBackgroundColor, QStringLiteral("0"));
    store.saveSetting(SK::Home, SK::SearchBoxFontColor, QStringLiteral("255"));
    store.saveSetting(SK::Home, SK::SearchBoxBackgroundColor, QStringLiteral("12632256"));
    store.saveSetting(SK::MostRecentUrl, SK::LastAddress, QStringLiteral("http://www.ufc.com/event/ufc-300"));
    store.saveSetting(SK::ComboCount, SK::Count, QStringLiteral("7"));
}

IniSettingsStore &filledStore()
{
    static StoreInFolder<IniSettingsStore> filled(QStringLiteral("Brawlscope.ini"), fillSettings);
    return filled.store();
}

void getSetting(benchmark::State &state)
{
    IniSettingsStore &store = filledStore();
    const QString key = SK::favouriteKey(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getSetting(SK::Home, key, QString()));
}
BENCHMARK(getSetting);

void getSettingAbsent(benchmark::State &state)
{
    IniSettingsStore &store = filledStore();
    const QString key = QStringLiteral("NoSuchKey");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getSetting(SK::Home, key, QString()));
}
BENCHMARK(getSettingAbsent);

void saveSetting(benchmark::State &state)
{
    IniSettingsStore &store = filledStore();
    // Two alternating addresses, so every save really changes the file.
    const QString addresses[] = {QStringLiteral("http://www.ufc.com/event/ufc-300"),
                                 QStringLiteral("http://www.sherdog.com/events/")};
    int turn = 0;
    for (auto _ : state) {
        store.saveSetting(SK::MostRecentUrl, SK::LastAddress, addresses[turn]);
        turn ^= 1;
    }
}
BENCHMARK(saveSetting);

void findEngineTypical(benchmark::State &state)
{
    const QString key = SK::DefaultEngine;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEngine(key));
}
BENCHMARK(findEngineTypical);

void findEngineLast(benchmark::State &state)
{
    // The last entry is the longest search through the catalogue.
    const QString key = engineCatalogue().constLast().key;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindEngine(key));
}
BENCHMARK(findEngineLast);

void buildSearchUrl(benchmark::State &state, const QString &engineKey)
{
    const EngineEntry *entry = FindEngine(engineKey);
    if (!entry) {
        state.SkipWithError("engine not in the catalogue");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildSearchUrl(*entry, TypicalKeyword));
}
BENCHMARK_CAPTURE(buildSearchUrl, typical, SK::DefaultEngine);
BENCHMARK_CAPTURE(buildSearchUrl, last, engineCatalogue().constLast().key);

void findAndBuildSearchUrl(benchmark::State &state)
{
    // What a search from the toolbar costs: look the stored key up, then build.
    const QString key = SK::DefaultEngine;
    for (auto _ : state) {
        if (const EngineEntry *entry = FindEngine(key))
            benchmark::DoNotOptimize(BuildSearchUrl(*entry, TypicalKeyword));
    }
}
BENCHMARK(findAndBuildSearchUrl);

// A history of a season's browsing: 100,000 visits of 25,000 pages over a
// year, with titles and addresses made of fight words.
constexpr int HistoryVisits = 100'000;
constexpr int HistoryPages = 25'000;

void fillHistory(HistoryStore &store)
{
    static const QStringList words =
        QStringLiteral("rear naked choke armbar knockout title fight night results weigh ins preview "
                       "interview champion lightweight welterweight heavyweight judo wrestling jiu jitsu "
                       "octagon cage decision split submission rankings contender camp injury")
            .split(u' ');
    static const QStringList sites = {
        QStringLiteral("www.sherdog.com/news/articles/"), QStringLiteral("www.ufc.com/news/"),
        QStringLiteral("www.mmaweekly.com/"), QStringLiteral("forums.sherdog.com/threads/"),
        QStringLiteral("www.tapology.com/fightcenter/events/"), QStringLiteral("www.bloodyelbow.com/"),
    };
    QRandomGenerator random(22);
    QList<std::pair<QUrl, QString>> pages;
    for (int page = 0; page < HistoryPages; ++page) {
        QStringList title;
        for (int n = 3 + random.bounded(4); n > 0; --n)
            title.append(words.at(random.bounded(words.size())));
        const QString slug = title.join(u'-') + u'-' + QString::number(page);
        title.first()[0] = title.first().at(0).toUpper();
        pages.append({QUrl(QStringLiteral("https://") + sites.at(random.bounded(sites.size())) + slug),
                      title.join(u' ')});
    }
    const QDateTime start = QDateTime::currentDateTime().addDays(-365);
    for (int visit = 0; visit < HistoryVisits; ++visit) {
        const auto &[url, title] = pages.at(random.bounded(HistoryPages));
        store.recordVisit(url, title, start.addSecs(qint64(visit) * 315));
    }
    store.flush();
}

HistoryStore &filledHistory()
{
    static StoreInFolder<HistoryStore> filled(QStringLiteral("history.sqlite"), fillHistory);
    return filled.store();
}

// What a navigation costs the UI thread: handing the visit to the store's
// thread. Each visit is written before the next is timed, as navigations
// come seconds apart. Until written: the store's thread's work too, for one
// visit in a transaction of its own, and the round trip of flush().
void recordVisit(benchmark::State &state, bool untilWritten)
{
    StoreInFolder<HistoryStore> history(QStringLiteral("history.sqlite"));
    HistoryStore &store = history.store();
    const QString title = QStringLiteral("UFC 300: Pereira vs. Hill results");
    const QDateTime time = QDateTime::currentDateTime();
    int page = 0;
    for (auto _ : state) {
        const QUrl url(QStringLiteral("https://www.ufc.com/event/ufc-300?page=") + QString::number(++page % 500));
        const auto start = std::chrono::steady_clock::now();
        store.recordVisit(url, title, time);
        if (untilWritten)
            store.flush();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        store.flush();
    }
}
BENCHMARK_CAPTURE(recordVisit, ui_thread, false)->UseManualTime();
BENCHMARK_CAPTURE(recordVisit, until_written, true)->UseManualTime()->MeasureProcessCPUTime();

// One keystroke in the history page's search field: the first 100 visits
// that match, from the caller's thread. The CPU time is the process's, so
// that it counts the store's thread, where the search runs.
void searchHistory(benchmark::State &state, const QString &words)
{
    HistoryStore &store = filledHistory();
    qsizetype found = 0;
    for (auto _ : state)
        found = store.search(words, 0, 100).size();
    state.counters["found"] = double(found);
}
BENCHMARK_CAPTURE(searchHistory, common_word, QStringLiteral("choke"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, three_words, QStringLiteral("rear naked choke"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, word_and_number, QStringLiteral("armbar 1234"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, no_match, QStringLiteral("flying knee"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, two_letters, QStringLiteral("ji"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, two_letters_no_match, QStringLiteral("qx"))->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(searchHistory, first_page, QString())->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The session of ten windows, each with a back and forward list of the
// size the engine writes for a dozen pages.
Session tenWindows()
{
    QRandomGenerator random(10);
    Session session;
    for (int window = 0; window < 10; ++window) {
        QByteArray history(6 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32 *>(history.data()), history.size() / sizeof(quint32));
        session.append({QRect(40 * window, 30 * window, 1144, 850), window == 0, false, history,
                        QUrl(QStringLiteral("https://www.sherdog.com/news/articles/%1").arg(window))});
    }
    return session;
}

// What a session write costs the UI thread: its bytes, made from the
// snapshot. The writer's own thread then writes them.
void encodeSession(benchmark::State &state)
{
    const Session session = tenWindows();
    for (auto _ : state)
        benchmark::DoNotOptimize(SessionFile::encode(session));
}
BENCHMARK(encodeSession)->Unit(benchmark::kMicrosecond);

// The whole write, synced to disk, as the writer's thread does it.
void writeSession(benchmark::State &state)
{
    QTemporaryDir folder;
    const SessionFile file(folder.filePath(QStringLiteral("session")));
    const Session session = tenWindows();
    for (auto _ : state) {
        if (!file.write(session))
            state.SkipWithError("the session was not written");
    }
}
BENCHMARK(writeSession)->Unit(benchmark::kMillisecond);

} // namespace

// The history's thread posts to the caller's thread: that needs an
// application object.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

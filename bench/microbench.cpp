// Micro-benchmarks of the calls the browser makes on every user action:
// reading and writing one setting, and turning a keyword into a search address.

#include "search/enginecatalogue.h"
#include "settings/inisettingsstore.h"
#include "settings/settingskeys.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace SK = SettingsKeys;

namespace {

const QString TypicalKeyword = QStringLiteral("rear naked choke");

// A store filled like a well-used browser's: every key the program keeps.
class FilledStore
{
public:
    FilledStore()
        : m_store(std::make_unique<IniSettingsStore>(m_folder.filePath(QStringLiteral("Brawlscope.ini"))))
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
        m_store->saveSetting(SK::Home, SK::Engine, QStringLiteral("ask jeeves"));
        m_store->saveSetting(SK::Home, SK::Address, QStringLiteral("http://www.sherdog.com/news/"));
        for (int slot = 1; slot <= favourites.size(); ++slot)
            m_store->saveSetting(SK::Home, SK::favouriteKey(slot), favourites.at(slot - 1));
        m_store->saveSetting(SK::Home, SK::AddressBarFontColor, QStringLiteral("16777215"));
        m_store->saveSetting(SK::Home, SK::AddressBarBackgroundColor, QStringLiteral("0"));
        m_store->saveSetting(SK::Home, SK::SearchBoxFontColor, QStringLiteral("255"));
        m_store->saveSetting(SK::Home, SK::SearchBoxBackgroundColor, QStringLiteral("12632256"));
        m_store->saveSetting(SK::MostRecentUrl, SK::LastAddress,
                             QStringLiteral("http://www.ufc.com/event/ufc-300"));
        m_store->saveSetting(SK::ComboCount, SK::Count, QStringLiteral("7"));
    }

    IniSettingsStore &store() { return *m_store; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<IniSettingsStore> m_store;
};

FilledStore &filledStore()
{
    static FilledStore filled;
    return filled;
}

void getSetting(benchmark::State &state)
{
    IniSettingsStore &store = filledStore().store();
    const QString key = SK::favouriteKey(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getSetting(SK::Home, key, QString()));
}
BENCHMARK(getSetting);

void getSettingAbsent(benchmark::State &state)
{
    IniSettingsStore &store = filledStore().store();
    const QString key = QStringLiteral("NoSuchKey");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getSetting(SK::Home, key, QString()));
}
BENCHMARK(getSettingAbsent);

void saveSetting(benchmark::State &state)
{
    IniSettingsStore &store = filledStore().store();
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

} // namespace

BENCHMARK_MAIN();

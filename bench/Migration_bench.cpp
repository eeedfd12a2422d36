// The previous edition's largest documents read the way the conversion reads them (the lenient readers, the
// typed views and the conversion into the typed states), beside a plain parse of the same text: twelve
// languages of themes in "persist-themes", a year of days in "persist-themesDaily", and a daily level whose
// completed levels span a year in "persist-levelDaily".
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>

#include "engine/json/Json.h"
#include "migration/documents/PersistLevel.h"
#include "migration/documents/PersistThemes.h"
#include "migration/documents/PersistThemesDaily.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/fixtures/LevelSamples.h"
#include "migration/fixtures/ReadDocument.h"
#include "migration/fixtures/ThemeSamples.h"

namespace {

using namespace Client::Scripts::React;
using namespace Client::Scripts::React::Testing;

// The text is built on the first call and kept for the rest of the run, so the lenient and the
// plain benchmark read the very same string and their times can be compared. The returned
// reference stays valid until the program exits.
const std::string& LargeThemes() {
    static const std::string text = [] {
        ThemesSample themes;
        themes.TodayThemes = ManyThemes(12, 8, 20);
        return WritePersistThemes(themes, LegacyForm::Plain);
    }();
    return text;
}

// Kept in a static like LargeThemes; 2024 is a leap year, so it stands for the longest year the
// calendar can hold.
const std::string& YearOfDaily() {
    static const std::string text = [] {
        DailySample daily;
        daily.DaysProgress = YearOfDays(2024);
        return WritePersistThemesDaily(daily, LegacyForm::Plain);
    }();
    return text;
}

const std::string& YearOfLevels() {
    static const std::string text = [] {
        LevelSample level;
        level.CompletedLevels.resize(366);
        // Numbers the entries 0 to 365, so no completed level repeats and the list is as long as a
        // leap year.
        std::iota(level.CompletedLevels.begin(), level.CompletedLevels.end(), 0);
        return WritePersistLevelDaily(level, LegacyForm::Plain);
    }();
    return text;
}

void BM_LenientPersistThemes(benchmark::State& state) {
    for (auto _ : state) {
        // Reading the text and converting the document are timed together, and a new document is
        // made for each iteration, so nothing parsed earlier is reused.
        const auto document = ReadDocument<Models::PersistFiles::PersistThemes>(LargeThemes());
        benchmark::DoNotOptimize(Extensions::ReactJsonExtensions::ToReactThemes(document));
    }
    // The total over the whole run, from which the library reports bytes per second: 200
    // iterations over a text of 50,000 bytes count as 10,000,000. ParsePlainly counts the same
    // way, so the two rates can be set side by side.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargeThemes().size()));
}
BENCHMARK(BM_LenientPersistThemes)->Unit(benchmark::kMillisecond);

void BM_LenientPersistThemesDaily(benchmark::State& state) {
    for (auto _ : state) {
        const auto document = ReadDocument<Models::PersistFiles::PersistThemesDaily>(YearOfDaily());
        benchmark::DoNotOptimize(Extensions::ReactJsonExtensions::ToThemesDaily(document));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * YearOfDaily().size()));
}
BENCHMARK(BM_LenientPersistThemesDaily)->Unit(benchmark::kMicrosecond);

void BM_LenientPersistLevelDaily(benchmark::State& state) {
    for (auto _ : state) {
        const auto document = ReadDocument<Models::PersistFiles::PersistLevelDaily>(YearOfLevels());
        benchmark::DoNotOptimize(Extensions::ReactJsonExtensions::ToReactLevelData(document));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * YearOfLevels().size()));
}
BENCHMARK(BM_LenientPersistLevelDaily)->Unit(benchmark::kMicrosecond);

// The same texts parsed as plain JSON, nested texts included, with no record built.
void ParsePlainly(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const auto document = engine::json::Parse(text);
        std::size_t members = 0;
        // A string member that starts with a bracket or brace is taken as nested JSON and parsed
        // once more, one level deep. The empty check must come first, because front() on an empty
        // string is undefined. With members "[1,2]", "x" and "{\"k\":1}" the count is 2 + 0 + 1 =
        // 3.
        for (const auto& member : document)
            if (member.is_string() && !member.get_ref<const std::string&>().empty() &&
                (member.get_ref<const std::string&>().front() == '[' ||
                 member.get_ref<const std::string&>().front() == '{'))
                members += engine::json::Parse(member.get_ref<const std::string&>()).size();
        // The count has no meaning of its own; using it keeps the nested parses from being
        // optimised away.
        benchmark::DoNotOptimize(members);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The counterpart of BM_LenientPersistThemes: the gap between the two is what the lenient readers
// and the conversion add to parsing.
void BM_PlainPersistThemes(benchmark::State& state) {
    ParsePlainly(state, LargeThemes());
}
BENCHMARK(BM_PlainPersistThemes)->Unit(benchmark::kMillisecond);
void BM_PlainPersistThemesDaily(benchmark::State& state) {
    ParsePlainly(state, YearOfDaily());
}
BENCHMARK(BM_PlainPersistThemesDaily)->Unit(benchmark::kMicrosecond);
void BM_PlainPersistLevelDaily(benchmark::State& state) {
    ParsePlainly(state, YearOfLevels());
}
BENCHMARK(BM_PlainPersistLevelDaily)->Unit(benchmark::kMicrosecond);

}  // namespace

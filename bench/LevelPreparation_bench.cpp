// Preparing the board of the largest level of the sample content (most cells over its phrase and clues), as
// the level's prepare state does on a phone; its window form is in LevelPreparationWindow_bench.cpp.
#include <benchmark/benchmark.h>

#include <set>

#include "Levels.pb.h"
#include "bench/LargestSampleLevel.h"
#include "engine/loop/App.h"
#include "gameplay/common/LevelPreparation.h"
#include "tools/content/ContentParser.h"

namespace pb = com::orvanta::quintavo;
using namespace Quintavo::Content;

namespace {

std::size_t Cells(const LevelSource& level) {
    std::size_t cells = level.solution.size();
    for (const ClueSource& clue : level.clues)
        cells += clue.word.size();
    return cells;
}

}  // namespace

pb::ThemeLevel LargestSampleLevel() {
    const ContentSources sources = ContentParser::Parse(QUINTAVO_CONTENT_DIR, "content");
    const LevelSource* largest = nullptr;
    for (const LanguageSource& language : sources.languages) {
        // The benchmarks play in the App's default language, English, whose keyboards must type the level.
        if (language.code != "en")
            continue;
        for (const ThemeSource& theme : language.themes)
            for (const LevelSource& level : theme.levels)
                if (!largest || Cells(level) > Cells(*largest))
                    largest = &level;
    }
    pb::ThemeLevel level;
    if (!largest)
        return level;
    level.set_key(largest->key);
    level.set_solution(largest->solution);
    for (const ClueSource& clue : largest->clues) {
        pb::ThemeLevelWord& word = *level.add_words();
        word.set_question(clue.question);
        word.set_word(clue.word);
        word.set_mask(clue.mask);
    }
    return level;
}

namespace {

void BM_PrepareLargestSampleLevelBoard(benchmark::State& state) {
    engine::App app;  // the letter rules read the game language from the App's preferences
    const pb::ThemeLevel level = LargestSampleLevel();
    if (level.solution().empty()) {
        state.SkipWithError("the sample content has no theme level");
        return;
    }
    std::set<Client::Scripts::Data::LockType> locks;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Client::GameLifecycle::Data::LevelPreparation::Prepare(level, 16, 0.5f, locks));
}
BENCHMARK(BM_PrepareLargestSampleLevelBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <string>

#include "gametools/ElementSizeHelper.h"
#include "bench/Allocations.h"
#include "bench/LargestSampleLevel.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "gameplay/common/LevelPreparation.h"
#include "screens/windows/GameWindowTemplate.h"

namespace {

using Client::Scripts::Data::LetterData;
using Client::Scripts::Data::WordData;

// A board of `clues` clue words of eight letters and a phrase of the same words: every letter number
// appears on two clue cells and two phrase cells, however large the board.
struct Board {
    com::orvanta::quintavo::ThemeLevel level;
    Client::Scripts::Data::DefaultLevelData data;

    explicit Board(int clues) {
        std::vector<WordData> phraseRow;
        for (int w = 0; w < clues; ++w) {
            WordData word;
            word.WordIndex = w;
            for (int i = 0; i < 8; ++i) {
                const int number = (w * 8 + i) % (4 * clues) + 1;
                word.LettersData.push_back({number, static_cast<char16_t>(u'A' + number % 26), {}});
            }
            level.add_words()->set_question("Clue");
            data.QuestionDataList.push_back({"Clue", 8, w});
            data.QuestionDataList.back().WordData = word;
            word.WordIndex = clues + w;
            phraseRow.push_back(word);
            if (phraseRow.size() == 2 || w + 1 == clues) {
                data.Solution.push_back(phraseRow);
                phraseRow.clear();
            }
        }
    }
};

// Typing one letter on boards from a few dozen to several hundred cells: the letter index keeps it to the
// cells of that number.
void TypingALetter(benchmark::State& state) {
    engine::App app;
    auto& canvasRect = engine::ui::CreateUiObject("Canvas");
    canvasRect.GetGameObject().AddComponent<engine::ui::Canvas>();
    auto windowTemplate = Client::Windows::BuildGameWindowTemplate({});
    auto& window = engine::Instantiate(*windowTemplate, &canvasRect);
    const Board board(static_cast<int>(state.range(0)));
    window.Initialize(board.level, board.data, 4 * static_cast<int>(state.range(0)) + 1,
                      Client::Windows::GameWindow::FontSize::Default, "Bench");
    app.Step(1.0f / 60.0f);
    int64_t cells = 0;
    for (const auto& [number, list] : window.AllLetterViews())
        cells += static_cast<int64_t>(list.size());
    state.counters["cells"] = static_cast<double>(cells);
    state.counters["cells of the number"] = static_cast<double>(window.AllLetterViews().at(5).size());
    for (auto _ : state)
        benchmark::DoNotOptimize(window.SetLetterSymbol(5, "E"));
}
BENCHMARK(TypingALetter)->Arg(4)->Arg(16)->Arg(64);

// A frame of the largest sample level half played, with the game's art on a phone-sized surface: every other
// letter number typed and complete, then each frame the layout stepped and the draw lists built.
void FrameOfTheBoardMidLevel(benchmark::State& state) {
    engine::App app;
    const com::orvanta::quintavo::ThemeLevel level = LargestSampleLevel();
    if (level.solution().empty()) {
        state.SkipWithError("the sample content has no theme level");
        return;
    }
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    engine::render::DesktopHost host(app, false, {1080, 1920});
    Client::Windows::ElementSizeHelper::Init();
    auto& canvasRect = engine::ui::CreateUiObject("Canvas");
    canvasRect.GetGameObject().AddComponent<engine::ui::Canvas>();
    auto windowTemplate =
        Client::Windows::BuildGameWindowTemplate(Client::Windows::GameWindowTemplateSettings::WithGameArt());
    std::set<Client::Scripts::Data::LockType> locks;
    const auto prepared = Client::GameLifecycle::Data::LevelPreparation::Prepare(level, 16, 0.5f, locks);
    auto& window = engine::Instantiate(*windowTemplate, &canvasRect);
    window.Initialize(level, prepared.LevelData, prepared.CountOfLetters,
                      Client::Windows::GameWindow::FontSize::Default, "Bench");
    app.Step(1.0f / 60.0f);
    for (int32_t number = 1; number < prepared.CountOfLetters; number += 2) {
        const char16_t letter = prepared.LettersMapping.GetKeyByValue(number);
        if (letter == Client::Gameplay::LettersMapping::EMPTY_SYMBOL)
            continue;
        window.SetLetterSymbol(number, engine::ToUtf8(letter));
        window.SetLetterViewsComplete(number);
    }
    app.Step(1.0f / 60.0f);
    host.Draw();
    const long allocations = CountedAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        app.Step(1.0f / 60.0f);
        host.Renderer().BuildDrawLists();
        ++frames;
    }
    state.counters["batches"] = host.Renderer().BatchCount();
    state.counters["allocations_per_frame"] = static_cast<double>(CountedAllocations() - allocations) /
                                              static_cast<double>(std::max<int64_t>(1, frames));
}
BENCHMARK(FrameOfTheBoardMidLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

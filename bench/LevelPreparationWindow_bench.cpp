// Preparing the largest sample level's board and setting the game screen up with it: a new screen from its
// template, the board built into it, then the screen destroyed.
#include <benchmark/benchmark.h>

#include <set>

#include "bench/LargestSampleLevel.h"
#include "engine/loop/App.h"
#include "engine/object/Lifetime.h"
#include "engine/ui/Canvas.h"
#include "gameplay/common/LevelPreparation.h"
#include "screens/windows/GameWindowTemplate.h"

namespace {

void BM_PrepareLargestSampleLevelWithItsWindow(benchmark::State& state) {
    engine::App app;
    const com::orvanta::quintavo::ThemeLevel level = LargestSampleLevel();
    if (level.solution().empty()) {
        state.SkipWithError("the sample content has no theme level");
        return;
    }
    auto& canvasRect = engine::ui::CreateUiObject("Canvas");
    canvasRect.GetGameObject().AddComponent<engine::ui::Canvas>();
    auto windowTemplate = Client::Windows::BuildGameWindowTemplate({});
    std::set<Client::Scripts::Data::LockType> locks;
    for (auto _ : state) {
        const auto prepared = Client::GameLifecycle::Data::LevelPreparation::Prepare(level, 16, 0.5f, locks);
        auto& window = engine::Instantiate(*windowTemplate, &canvasRect);
        window.Initialize(level, prepared.LevelData, prepared.CountOfLetters,
                          Client::Windows::GameWindow::FontSize::Default, "Bench");
        benchmark::DoNotOptimize(window.AllLetterViews().size());
        engine::Destroy(window.GetGameObject());
        app.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_PrepareLargestSampleLevelWithItsWindow)->Unit(benchmark::kMillisecond);

}  // namespace

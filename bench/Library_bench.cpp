#include <benchmark/benchmark.h>

#include "bench/Allocations.h"
#include "engine/loop/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "screens/widgets/library/fixtures/LibraryScene.h"

namespace {

// One frame of a fast fling over a recycling grid of state.range(0) items: the swapper's walk, the row
// rotations and the bindings. The fling is held at 3000 units a second, a row every few frames. The
// allocations counted are those beyond a frame of the engine with the list at rest.
void BM_LibraryFlingFrame(benchmark::State& state) {
    engine::App app;
    engine::ui::Display::SetSize({1080, 1920});
    engine::ui::RectTransform& canvas = engine::ui::CreateUiObject("Canvas");
    canvas.GetGameObject().AddComponent<engine::ui::Canvas>();
    auto scene = Client::Widgets::fixtures::LibraryScene::Create(canvas, {0, 0, 1080, 1920});
    scene.library->Initialize(Client::Widgets::fixtures::LibraryScene::Items(static_cast<int>(state.range(0))), {});
    for (int frame = 0; frame < 60; ++frame)
        app.Step(1.0f / 60);
    // What a frame of the engine allocates with the list at rest (its layout and drawing lists).
    constexpr int kIdleFrames = 60;
    const long idleStart = CountedAllocations();
    for (int frame = 0; frame < kIdleFrames; ++frame)
        app.Step(1.0f / 60);
    const double idle = static_cast<double>(CountedAllocations() - idleStart) / kIdleFrames;

    long frames = 0;
    const long before = CountedAllocations();
    for (auto _ : state) {
        scene.scroll.scroll->SetVelocity({0, 3000});
        app.Step(1.0f / 60);
        ++frames;
    }
    state.counters["list_allocations_per_frame"] =
        static_cast<double>(CountedAllocations() - before) / static_cast<double>(frames) - idle;
    state.counters["rows_moved"] = static_cast<double>(scene.swapper->CurrentIndex());
}
BENCHMARK(BM_LibraryFlingFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

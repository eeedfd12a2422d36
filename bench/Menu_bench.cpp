#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/App.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace {

// One frame (step and drawing) of the main menu in the middle of its opening animation, over a window
// manager made the way the tests make it.
void BM_MenuFrameWhileOpening(benchmark::State& state) {
    engine::App app;
    Orvanta::UI::testing::WindowsScene scene;
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    scene.config->AddWindow("MenuWindow", Client::Windows::BuildMenuWindowTemplate());
    engine::render::DesktopHost host(app, false, engine::Vector2(1080, 1920));
    auto* menu = scene.manager->GetWindow<Client::Windows::MenuWindow>();
    menu->Initialize({0, "", 5, 1}, 1, false);
    menu->InitDailyEntryPoint(true);
    for (auto _ : state) {
        state.PauseTiming();
        scene.manager->CloseAllWindowsFast();
        scene.manager->Open(*menu);
        for (int frame = 0; frame < 18; ++frame)  // 0.3 s into the 0.6 s opening
            app.Step(1.0f / 60);
        state.ResumeTiming();
        app.Step(1.0f / 60);
        host.Draw();
    }
}
BENCHMARK(BM_MenuFrameWhileOpening)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace {

// A window manager with the main menu, made the way the tests make it.
class MenuScene : public Orvanta::UI::testing::WindowsFixture {
  public:
    void TestBody() override {}
    using WindowsFixture::app;
    using WindowsFixture::config;
    using WindowsFixture::manager;
};

// One frame (step and drawing) of the main menu in the middle of its opening animation.
void BM_MenuFrameWhileOpening(benchmark::State& state) {
    MenuScene scene;
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    scene.config->AddWindow("MenuWindow", Client::Windows::BuildMenuWindowTemplate());
    engine::render::DesktopHost host(*scene.app, false, engine::Vector2(1080, 1920));
    auto* menu = scene.manager->GetWindow<Client::Windows::MenuWindow>();
    menu->Initialize({0, "", 5, 1}, 1, false);
    menu->InitDailyEntryPoint(true);
    for (auto _ : state) {
        state.PauseTiming();
        scene.manager->CloseAllWindowsFast();
        scene.manager->Open(*menu);
        for (int frame = 0; frame < 18; ++frame)  // 0.3 s into the 0.6 s opening
            scene.app->Step(1.0f / 60);
        state.ResumeTiming();
        scene.app->Step(1.0f / 60);
        host.Draw();
    }
}
BENCHMARK(BM_MenuFrameWhileOpening)->Unit(benchmark::kMicrosecond);

}  // namespace

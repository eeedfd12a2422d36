#include <benchmark/benchmark.h>

#include <memory>

#include "engine/loop/App.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "screens/windows/ScreenTemplates.h"
#include "ui/windows/fixtures/WindowsScene.h"

namespace {

// The main menu over a window manager made the way the tests make it, drawn on a 1080 x 1920 screen.
struct MenuScene {
    MenuScene() {
        engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
        scene.config->AddWindow("MenuWindow", Client::Windows::BuildMenuWindowTemplate());
        menu = scene.manager->GetWindow<Client::Windows::MenuWindow>();
        menu->Initialize({0, "", 5, 1}, 1, false);
        menu->InitDailyEntryPoint(true);
    }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame)
            app.Step(1.0f / 60);
    }

    engine::App app;
    Orvanta::UI::testing::WindowsScene scene;
    engine::render::DesktopHost host{app, false, engine::Vector2(1080, 1920)};
    Client::Windows::MenuWindow* menu = nullptr;
};

// One frame (step and drawing) of the main menu in the middle of its opening animation.
void BM_MenuFrameWhileOpening(benchmark::State& state) {
    MenuScene menu;
    for (auto _ : state) {
        state.PauseTiming();
        menu.scene.manager->CloseAllWindowsFast();
        menu.scene.manager->Open(*menu.menu);
        menu.Steps(18);  // 0.3 s into the 0.6 s opening
        state.ResumeTiming();
        menu.Steps(1);
        menu.host.Draw();
    }
}
BENCHMARK(BM_MenuFrameWhileOpening)->Unit(benchmark::kMicrosecond);

// A frame of the opened menu: with the argument 1 the banner shows or hides before it, so the menu's content
// is laid out again above the banner or over the whole screen; with 0 nothing changes.
void BM_MenuFrameAfterABannerChange(benchmark::State& state) {
    MenuScene menu;
    menu.scene.manager->Open(*menu.menu);
    menu.Steps(60);
    bool shown = false;
    for (auto _ : state) {
        if (state.range(0) == 1) {
            shown = !shown;
            menu.scene.ads->SetBanner(shown, 168);
        }
        menu.Steps(1);
        menu.host.Draw();
    }
}
BENCHMARK(BM_MenuFrameAfterABannerChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

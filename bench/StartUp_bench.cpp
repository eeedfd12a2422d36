#include <benchmark/benchmark.h>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/render/DesktopHost.h"
#include "engine/resources/Resources.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"
#include "screens/windows/MenuWindow.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 2000;

// Starts the game as the program does, from the packaged resources.
void StartTheGame(engine::App& app) {
    engine::Resources::SetRoot(CommandLine::DefaultResourcesFolder());
    Client::RegisterPackagedContent();
    Modules::ApplyPackagedSettings();
    AddStartScene(app.Scenes());
    app.Scenes().LoadScene(0);
}

// What the player waits for before the first screen: the whole start-up, from the packaged resources, on a
// fresh data folder each time.
void StartUpToItsEnd(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::App app;
        StartTheGame(app);
        int frames = 0;
        while (app.Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>() && frames < 1000) {
            app.Step(kFrame);
            ++frames;
        }
        state.counters["frames"] = frames;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(StartUpToItsEnd)->Unit(benchmark::kMillisecond);

// The start-up until the main menu has finished opening (its OnOpened), on a fresh data folder each time:
// the first screen a player can touch.
void StartUpToTheMenu(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::App app;
        StartTheGame(app);
        bool opened = false;
        Client::Windows::MenuWindow* menu = nullptr;
        int frames = 0;
        for (; !opened && frames < kMaxFrames; ++frames) {
            app.Step(kFrame);
            if (!menu && (menu = app.Scenes().FindObjectOfType<Client::Windows::MenuWindow>(true)))
                menu->OnOpened().Add([&opened] { opened = true; });
        }
        if (!opened) {
            state.SkipWithError("the main menu did not open");
            break;
        }
        state.counters["frames"] = frames;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(StartUpToTheMenu)->Unit(benchmark::kMillisecond);

// The same start-up as a headless run at 1080 x 1920 makes it, every frame's draw lists built: rasterised
// every frame as a window draws (rasterise:1), or only when looked at, as a headless run does (rasterise:0).
void HeadlessStartUpToTheMenu(benchmark::State& state) {
    const bool rasterise = state.range(0) == 1;
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::App app;
        engine::render::DesktopHost host(app, false, engine::Vector2(1080, 1920));
        StartTheGame(app);
        bool opened = false;
        Client::Windows::MenuWindow* menu = nullptr;
        int frames = 0;
        for (; !opened && frames < kMaxFrames; ++frames) {
            app.Step(kFrame);
            if (rasterise)
                host.Draw();
            else
                host.Renderer().BuildDrawLists();
            if (!menu && (menu = app.Scenes().FindObjectOfType<Client::Windows::MenuWindow>(true)))
                menu->OnOpened().Add([&opened] { opened = true; });
        }
        if (!opened) {
            state.SkipWithError("the main menu did not open");
            break;
        }
        state.counters["frames"] = frames;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(HeadlessStartUpToTheMenu)->ArgName("rasterise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "app/ClientLifetimeScope.h"
#include "app/fixtures/ReturningPlayer.h"
#include "core/loader/GameLoader.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/render/DesktopHost.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"
#include "screens/windows/MenuWindow.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 2000;

// Starts the game as the program does, from the packaged resources.
void StartTheGame(engine::App& app) {
    Client::UsePackagedFolders(CommandLine::DefaultResourcesFolder());
    Client::RegisterPackagedContent();
    Modules::ApplyPackagedSettings();
    Modules::LoadStartUpAssets();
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

// Frames of the started game until the main menu has finished opening (its OnOpened), each followed by
// afterFrame; nothing when it does not open.
std::optional<int> FramesToTheOpenedMenu(engine::App& app, const std::function<void()>& afterFrame) {
    bool opened = false;
    Client::Windows::MenuWindow* menu = nullptr;
    int frames = 0;
    for (; !opened && frames < kMaxFrames; ++frames) {
        app.Step(kFrame);
        afterFrame();
        if (!menu && (menu = app.Scenes().FindObjectOfType<Client::Windows::MenuWindow>(true)))
            menu->OnOpened().Add([&opened] { opened = true; });
    }
    return opened ? std::optional(frames) : std::nullopt;
}

// The start-up of a returning player (a fresh data folder each time, the tutorial done) until the main menu
// has opened: the first screen a player can touch. With a host, as a headless run at 1080 x 1920 makes it,
// every frame's draw lists built: rasterised every frame as a window draws (rasterise:1), or only when looked
// at, as a headless run does (rasterise:0).
void StartUpToTheMenuWith(benchmark::State& state, bool host) {
    const bool rasterise = host && state.range(0) == 1;
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::App app;
        std::optional<engine::render::DesktopHost> drawing;
        if (host)
            drawing.emplace(app, false, engine::Vector2(1080, 1920));
        Client::Fixtures::SeedReturningPlayer(app.PersistentDataPath());
        StartTheGame(app);
        std::optional<int> frames = FramesToTheOpenedMenu(app, [&] {
            if (rasterise)
                drawing->Draw();
            else if (drawing)
                drawing->Renderer().BuildDrawLists();
        });
        if (!frames) {
            state.SkipWithError("the main menu did not open");
            break;
        }
        state.counters["frames"] = *frames;
    }
    engine::Log::SetConsoleEnabled(true);
}
void StartUpToTheMenu(benchmark::State& state) {
    StartUpToTheMenuWith(state, false);
}
BENCHMARK(StartUpToTheMenu)->Unit(benchmark::kMillisecond);

void HeadlessStartUpToTheMenu(benchmark::State& state) {
    StartUpToTheMenuWith(state, true);
}
BENCHMARK(HeadlessStartUpToTheMenu)->ArgName("rasterise")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

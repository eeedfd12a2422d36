#include <benchmark/benchmark.h>

#include "app/ClientLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/resources/Resources.h"
#include "main/CommandLine.h"
#include "main/StartScene.h"
#include "modules/PackagedContent.h"

namespace {

// What the player waits for before the first screen: the whole start-up, from the packaged resources, on a
// fresh data folder each time.
void StartUpToItsEnd(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        engine::App app;
        engine::Resources::SetRoot(CommandLine::DefaultResourcesFolder());
        Client::RegisterPackagedContent();
        Modules::ApplyPackagedSettings();
        AddStartScene(app.Scenes());
        app.Scenes().LoadScene(0);
        int frames = 0;
        while (app.Scenes().FindObjectOfType<Orvanta::Modules::Loader::GameLoader>() && frames < 1000) {
            app.Step(1.0f / 60.0f);
            ++frames;
        }
        state.counters["frames"] = frames;
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(StartUpToItsEnd)->Unit(benchmark::kMillisecond);

}  // namespace

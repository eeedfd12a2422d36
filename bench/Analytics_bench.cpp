/*
 * Measures the cost of a single LogEvent call when one event goes to five analytics platforms at
 * once. The setup quiets the console log, starts Firebase and then the manager, and steps the app
 * until the manager reports that it is initialized; if either is not ready, the benchmark is
 * skipped with an error. The managers are reached through static calls, so their state is not tied
 * to this function's locals. Only the LogEvent calls in the state loop are timed.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/resources/Resources.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"
#include "platform/analytics/platforms/AdjustKeys.h"
#include "platform/firebase/FirebaseManager.h"

namespace {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::EventParameters;

// One event of ten parameters of every kind, logged through a started manager to all five platforms over
// their stand-ins (each keeps the event and journals it), with the common parameters and a long text split.
void LogEventWithTenParametersThroughAllPlatforms(benchmark::State& state) {
    engine::App app;
    engine::Log::SetConsoleEnabled(false);
    engine::Resources::SetRoot(QUINTAVO_RESOURCES_DIR);
    Orvanta::Analytics::AdjustKeys::RegisterAssetType();
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    Orvanta::Analytics::AnalyticsParameters parameters;
    const auto all = AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust | AnalyticPlatforms::Facebook |
                     AnalyticPlatforms::Engine | AnalyticPlatforms::Huawei;
    parameters.AllAnalyticsPlatforms = all;
    AnalyticsManager::PreInitialize(parameters);
    AnalyticsManager::Initialize();
    // Initialization completes over frames, so the app has to be stepped. The limit of 30 steps,
    // half a second of game time, makes a failed start end in the error below instead of a hang.
    for (int frame = 0; frame < 30 && !AnalyticsManager::IsInitialized(); ++frame)
        app.Step(1.0f / 60);
    if (!AnalyticsManager::IsInitialized() || !Orvanta::FirebaseManagers::FirebaseManager::IsFullReady()) {
        state.SkipWithError("the analytics did not start");
        return;
    }
    Orvanta::Analytics::AdjustAnalyticsPlatform::SetTokens({{"level_end", "token"}});
    // Built once outside the loop, so creating the strings is not part of the measurement. The
    // level_id is one above 2^53 and goes as text: a double would round it to 9007199254740992.
    const EventParameters event{{"level", 12},
                                {"level_id", std::string("9007199254740993")},
                                {"try", 2},
                                {"time_spent", std::int64_t{75}},
                                {"ratio", 0.5f},
                                {"revenue", 0.0125},
                                {"hint_used", true},
                                {"theme", std::string("Animals")},
                                {"answer", std::string(120, 'a')},
                                {"mode", std::string("daily")}};
    for (auto _ : state)
        AnalyticsManager::LogEvent("level_end", event, all);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(LogEventWithTenParametersThroughAllPlatforms)->Unit(benchmark::kMicrosecond);

}  // namespace

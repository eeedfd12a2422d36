/*
 * Measures one SendGameWordEnd call of the game's progression analytics, from the game's class
 * down through the platform's analytics manager. Remote values are registered first, then Firebase
 * and the remote configuration are started, and after that the analytics, which takes its
 * parameters from the game's own manager. Each start is given a limited number of frames, and the
 * timed loop is reached only if the analytics came up.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/analytics/AnalyticsManager.h"
#include "app/analytics/GameplayProgressionAnalytics.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;

// One "game_word_end" of the progression analytics, through the started SDK with the game's ten default
// parameters read at the event, to the Firebase stand-in and its journal line.
void SendGameWordEndWithTheGamesDefaults(benchmark::State& state) {
    engine::App app;
    engine::Log::SetConsoleEnabled(false);
    // These stand for the remote values and are registered before the configuration is
    // initialized.
    Orvanta::RemoteConfig::RemoteDefaults defaults;
    defaults.Add("cpe_n_all", std::make_shared<RemoteConfigValue>(25, "bench"));
    defaults.Add("themesSuburlEN",
                 std::make_shared<RemoteConfigValue>(std::string("v1/group_en/themes"), "bench"));
    RemoteConfigManager::RegisterValues(defaults);
    Orvanta::FirebaseManagers::FirebaseManager::Initialize();
    RemoteConfigManager::Initialize();
    for (int frame = 0; frame < 60 && !RemoteConfigManager::IsInitialized(); ++frame)
        app.Step(1.0f / 60);
    // This is the game's manager, not the platform one of the same name started below: it supplies
    // the parameters and lives until the function ends, past the last event.
    const Client::Analytics::AnalyticsManager game(nullptr, std::make_shared<Modules::Core::CoreConfig>(),
                                                   nullptr, nullptr, nullptr);
    Orvanta::Analytics::AnalyticsManager::PreInitialize(game.GetParameters());
    Orvanta::Analytics::AnalyticsManager::Initialize();
    for (int frame = 0; frame < 30 && !Orvanta::Analytics::AnalyticsManager::IsInitialized(); ++frame)
        app.Step(1.0f / 60);
    if (!Orvanta::Analytics::AnalyticsManager::IsInitialized()) {
        state.SkipWithError("the analytics did not start");
        return;
    }
    Client::Analytics::GameplayProgressionAnalytics progression;
    // Built once, so the loop times the sending and not the creation of the event's strings.
    const Client::GameLifecycle::Data::IWordProgressionAnalytics::WordEvent word{
        3, 100101, 0, "Forest", "1001", "ACORN", "words"};
    for (auto _ : state)
        progression.SendGameWordEnd(word);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(SendGameWordEndWithTheGamesDefaults)->Unit(benchmark::kMicrosecond);

}  // namespace

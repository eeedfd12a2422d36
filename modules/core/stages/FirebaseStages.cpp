/*
 * Starts Firebase, the remote configuration and crash reporting, and holds the start-up until the
 * first two are ready. The stages at 300 only set the services going and complete at once; the
 * stage at 1200 polls the static managers they started. That wait has no time limit of its own, so
 * it relies on both starts having run before it.
 */
#include "modules/core/stages/FirebaseStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"
#include "platform/firebase/CrashlyticsManager.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/firebase/Performance.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace OrvantaModules::Loading {

using Orvanta::FirebaseManagers::FirebaseManager;
using Orvanta::Modules::Base::LoadingPriorities;
using Orvanta::RemoteConfig::RemoteConfigManager;

int InitializeFirebaseLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeFirebaseLoadingStage::LoadAsync(engine::CancellationToken) {
    Orvanta::FirebasePerfomance::Performance::Install();
    FirebaseManager::Initialize();
    co_return;
}

InitializeRemoteConfigLoadingStage::InitializeRemoteConfigLoadingStage(
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider)
    : _startupParametersProvider(std::move(startupParametersProvider)) {}

int InitializeRemoteConfigLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

engine::Task<> InitializeRemoteConfigLoadingStage::LoadAsync(engine::CancellationToken) {
    // The order decides shared keys: the later registration wins, so swapping these two calls
    // would let the core values override the game's. Both come before Initialize, so the defaults
    // are in place when the remote configuration starts.
    RemoteConfigManager::RegisterValues(Orvanta::RemoteConfig::ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(_startupParametersProvider->Parameters().RemoteDefaults);
    RemoteConfigManager::Initialize();
    co_return;
}

int InitializeCrashlyticsLoadingStage::Priority() const {
    // Right after the analytics platforms start.
    return LoadingPriorities::AfterIosIdfaRequest + 2;
}

engine::Task<> InitializeCrashlyticsLoadingStage::LoadAsync(engine::CancellationToken token) {
    Orvanta::Crashlytics::CrashlyticsManager::Initialize(true);
    co_await engine::NextFrame(token);
}

int WaitForeRemoteConfigInitializationLoadingStage::Priority() const {
    return LoadingPriorities::RemoteInitializing;
}

engine::Task<> WaitForeRemoteConfigInitializationLoadingStage::LoadAsync(engine::CancellationToken token) {
    // Both flags are needed, as each service becomes ready in its own time. A failed Firebase
    // dependency check still counts as initialised, so it does not hold the start-up here.
    engine::Task<> initialized = engine::WaitUntil(
        [] { return FirebaseManager::IsInitialized() && RemoteConfigManager::IsInitialized(); }, token);
    co_await initialized;
}

}  // namespace OrvantaModules::Loading

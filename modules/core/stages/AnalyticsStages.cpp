/*
 * Sets up the static AnalyticsManager in two steps: the stage at 300 hands over its settings, the
 * one at 1001 starts it. The stages share nothing but that manager and do not check for each
 * other, so the priorities alone keep the settings ahead of the start.
 */
#include "modules/core/stages/AnalyticsStages.h"

#include <utility>

#include "core/loader/LoadingPriorities.h"
#include "engine/tasks/Await.h"
#include "platform/analytics/AnalyticsManager.h"
#include "sdks/engineanalytics/EngineAnalytics.h"

namespace OrvantaModules::Loading {

using Orvanta::Analytics::AnalyticsManager;
using Orvanta::Analytics::UninstallTrackingPushTokenRequestMode;
using Orvanta::Modules::Base::LoadingPriorities;

PreInitializeAnalyticsManagerLoadingStage::PreInitializeAnalyticsManagerLoadingStage(
    std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> analyticsParametersProvider,
    std::shared_ptr<::Modules::Core::CoreConfig> coreConfig)
    : _analyticsParametersProvider(std::move(analyticsParametersProvider)),
      _coreConfig(std::move(coreConfig)) {}

int PreInitializeAnalyticsManagerLoadingStage::Priority() const {
    return LoadingPriorities::AfterDataLoaded;
}

// Parameters() is read first, so when it throws, the task fails with neither the manager's
// parameters nor its token mode touched.
engine::Task<> PreInitializeAnalyticsManagerLoadingStage::LoadAsync(engine::CancellationToken) {
    AnalyticsManager::PreInitialize(_analyticsParametersProvider->Parameters());
    AnalyticsManager::SetUninstallTrackingPushTokenRequestMode(
        _coreConfig->AutoRequestUninstallTrackingPushToken ? UninstallTrackingPushTokenRequestMode::Automatic
                                                           : UninstallTrackingPushTokenRequestMode::Manual);
    co_return;
}

int InitializeAnalyticsManagerLoadingStage::Priority() const {
    // Right after the iOS tracking request, before crash reporting.
    return LoadingPriorities::AfterIosIdfaRequest + 1;
}

// Both starts are made before the caller gets the task back. The frame only delays completion, so
// cancelling the token does not take them back.
engine::Task<> InitializeAnalyticsManagerLoadingStage::LoadAsync(engine::CancellationToken token) {
    AnalyticsManager::Initialize();
    sdks::engineanalytics::EngineAnalytics::ResumeInitialization();
    co_await engine::NextFrame(token);
}

}  // namespace OrvantaModules::Loading

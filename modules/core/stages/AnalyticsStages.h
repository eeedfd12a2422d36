#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/CoreConfig.h"
#include "platform/analytics/AnalyticsParameters.h"

// The core stages of the analytics: the configuration at 300, the start of the platforms at 1001.
namespace OrvantaModules::Loading {

using Orvanta::Modules::Base::ALoadingStage;

// 300: hands the game's analytics parameters to the manager, then sets the push-token request mode of the
// uninstall tracking: Automatic when the configuration's AutoRequestUninstallTrackingPushToken is set, else
// Manual.
class PreInitializeAnalyticsManagerLoadingStage : public ALoadingStage {
  public:
    using Dependencies =
        std::tuple<Orvanta::Analytics::AnalyticsParametersProvider, ::Modules::Core::CoreConfig>;

    PreInitializeAnalyticsManagerLoadingStage(
        std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> analyticsParametersProvider,
        std::shared_ptr<::Modules::Core::CoreConfig> coreConfig);

    int Priority() const override;
    // Fails with "Parameters are not set." before a game stage has set them.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Analytics::AnalyticsParametersProvider> _analyticsParametersProvider;
    std::shared_ptr<::Modules::Core::CoreConfig> _coreConfig;
};

// 1001: starts the analytics platforms in the background and lets the engine's own analytics resume its
// initialisation; completes after one frame.
class InitializeAnalyticsManagerLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace OrvantaModules::Loading

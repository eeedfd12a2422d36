#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/StartupParameters.h"

// The core stages of Firebase, remote configuration and crash reporting: the services start at 300, crash
// reporting at 1002, and the stage at 1200 waits until Firebase and the remote configuration are up.
namespace OrvantaModules::Loading {

using Orvanta::Modules::Base::ALoadingStage;

// 300: puts the performance platform behind the data layer's metrics and starts the Firebase dependency
// check.
class InitializeFirebaseLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: registers the core module's remote defaults, then the game's (so a key in both takes the game's), then
// starts the remote configuration.
class InitializeRemoteConfigLoadingStage : public ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Core::Loading::StartupParametersProvider>;

    explicit InitializeRemoteConfigLoadingStage(
        std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider);

    int Priority() const override;
    // Fails with "Parameters are not set." before a game stage has set them.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> _startupParametersProvider;
};

// 1002: initialises crash reporting, tagging the reports with the device identifier; completes after one
// frame.
class InitializeCrashlyticsLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 1200: waits, checking once per frame, until Firebase and the remote configuration are both initialised.
class WaitForeRemoteConfigInitializationLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace OrvantaModules::Loading

#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/CoreConfig.h"

// The core stages that bring up the data manager and the framework's own services. Each makes its call and
// completes at once.
namespace OrvantaModules::Loading {

using Orvanta::Modules::Base::ALoadingStage;

// 100: a fresh file provider and order queue.
class InitializeDataManagerLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: the invariant culture for every thread that chose none.
class InitializeDefaultCultureInfoLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: the status bar of this build, hidden, with the light theme.
class InitializeStatusBarWrapperLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: the main-thread dispatcher, so other threads may post work from now on.
class InitializeEngineThreadDispatcherLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: the main timer.
class InitializeMainTimerLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

// 300: records the running version, the configuration's AppVersion, for a player new to these records.
class InitializeVersionManagerLoadingStage : public ALoadingStage {
  public:
    using Dependencies = std::tuple<::Modules::Core::CoreConfig>;

    explicit InitializeVersionManagerLoadingStage(std::shared_ptr<::Modules::Core::CoreConfig> config);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<::Modules::Core::CoreConfig> _config;
};

}  // namespace OrvantaModules::Loading

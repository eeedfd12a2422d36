/*
 * Two loading stages bring the rating prompt's thresholds into force: the early one registers
 * defaults with remote configuration, the late one has LevelsProvider read whatever is in force by
 * then.
 */
#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "core/loader/LoadingPriorities.h"
#include "modules/rateus/LevelsProvider.h"
#include "modules/rateus/RateUsConfig.h"

namespace Orvanta::RateUs {

// 100: registers the two thresholds with the configuration's defaults.
class RateUsInitRemoteConfigLoadingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<RateUsConfig>;
    explicit RateUsInitRemoteConfigLoadingStage(std::shared_ptr<RateUsConfig> config)
        : _config(std::move(config)) {}
    // Must stay below the priority of RateUsLoadingStage, here 100 against 1900, so that the
    // defaults are registered before that stage reads them.
    int Priority() const override { return Modules::Base::LoadingPriorities::BeforeDataLoading; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<RateUsConfig> _config;
};

// 1900: reads the thresholds.
class RateUsLoadingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<LevelsProvider>;
    explicit RateUsLoadingStage(std::shared_ptr<LevelsProvider> levelsProvider)
        : _levelsProvider(std::move(levelsProvider)) {}
    int Priority() const override { return Modules::Base::LoadingPriorities::AfterLoadingGameScene; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    // Registered as a single instance, so the values read here are the ones RateUsModule decides
    // by.
    std::shared_ptr<LevelsProvider> _levelsProvider;
};

}  // namespace Orvanta::RateUs

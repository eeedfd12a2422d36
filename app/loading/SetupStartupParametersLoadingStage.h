#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/StartupParameters.h"

namespace Client::Loading {

// 100: publishes the start-up values the core stages read from 300 on: the game language, the game's remote
// defaults and the consent's day count, which reads the remote "cmp_tcf_days" each time it is asked. Until
// the game's remote-configuration model exists, the game's defaults are the hint balances' "freeHints" (5)
// and "freeFiftyFifty" (3).
class SetupStartupParametersLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Core::Loading::StartupParametersProvider>;

    explicit SetupStartupParametersLoadingStage(
        std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> _startupParametersProvider;
};

}  // namespace Client::Loading

#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/tools/anr/ANRCatcher.h"

namespace Orvanta::Tools::ANRCatcher::Loading {

// 1300: starts the watchdog and completes at once, also when the game runs without it.
class ANRCatcherInitializingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<ANRCatcher>;

    explicit ANRCatcherInitializingStage(std::shared_ptr<ANRCatcher> anrCatcher);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<ANRCatcher> _anrCatcher;
};

}  // namespace Orvanta::Tools::ANRCatcher::Loading

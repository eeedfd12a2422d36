#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/StartupParameters.h"

namespace OrvantaModules::Loading {

// 1500: runs the consent flow with the game's consent views and values, and waits, checking once per frame,
// until its privacy-regulation step has ended: at once when no window is needed, else once the player has
// accepted in the window. There is no time-out.
class ShowGdprLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Core::Loading::StartupParametersProvider>;

    explicit ShowGdprLoadingStage(
        std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider);

    int Priority() const override;
    // Fails with "Parameters are not set." before a game stage has set them.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> _startupParametersProvider;
};

}  // namespace OrvantaModules::Loading

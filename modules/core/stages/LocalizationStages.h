#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "modules/core/StartupParameters.h"

// The core stages of the localisation: its load starts at 300 and proceeds while later stages run; the stage
// at 600 joins it.
namespace OrvantaModules::Loading {

using Orvanta::Modules::Base::ALoadingStage;

// 300: starts loading the start-up language with the default language, without waiting.
class InitializeLocalizationLoadingStage : public ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Core::Loading::StartupParametersProvider>;

    explicit InitializeLocalizationLoadingStage(
        std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> startupParametersProvider);

    int Priority() const override;
    // Fails with "Parameters are not set." before a game stage has set them.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Core::Loading::StartupParametersProvider> _startupParametersProvider;
};

// 600: waits, checking once per frame, until the localisation is loaded.
class WaitForLocalizationLoadingLoadingStage : public ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace OrvantaModules::Loading

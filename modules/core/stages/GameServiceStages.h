#pragma once

#include <memory>
#include <tuple>

#include "ads/IAdsController.h"
#include "core/loader/ALoadingStage.h"
#include "gameplay/lives/LivesController.h"
#include "ui/audio/AudioManager.h"

// The core stages that bring up the game-facing services the core module registers: the ads controller and
// the audio at 300, the lives at 1600, once consent and the host list are settled.
namespace OrvantaModules::Loading {

// 300: does its work by being made: the container must make the ads controller to make this stage, and every
// stage is made when the loader is injected, so the controller exists before the first stage runs.
class ConfigureAdsManagerLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Orvanta::Ads::IAdsController>;

    explicit ConfigureAdsManagerLoadingStage(std::shared_ptr<Orvanta::Ads::IAdsController> adsController);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
};

}  // namespace OrvantaModules::Loading

namespace Orvanta::Core::Loading::Stages {

// 300: the audio root and its listener.
class InitializeAudioManagerLoadingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Audio::AudioManager>;

    explicit InitializeAudioManagerLoadingStage(std::shared_ptr<Audio::AudioManager> audioManager);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Audio::AudioManager> _audioManager;
};

}  // namespace Orvanta::Core::Loading::Stages

namespace Orvanta::Core::Loading {

// 1600: the lives rules from the remote configuration.
class InitializeLivesLoadingStage : public Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<Lives::LivesController>;

    explicit InitializeLivesLoadingStage(std::shared_ptr<Lives::LivesController> livesController);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Lives::LivesController> _livesController;
};

}  // namespace Orvanta::Core::Loading

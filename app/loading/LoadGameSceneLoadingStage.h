#pragma once

#include "core/loader/ALoadingStage.h"

namespace Client::Loading {

// 1800: loads the game scene (build index 1) beside the loader's, then gives one frame.
class LoadGameSceneLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    static constexpr int GAME_SCENE_BUILD_INDEX = 1;

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Client::Loading

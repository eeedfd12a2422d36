#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"

namespace Client::Loading {

// 100: the application's input and frame settings: multi-touch off, 60 frames per second.
class SetupAppParametersLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    static constexpr int TARGET_FRAME_RATE = 60;
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Client::Loading

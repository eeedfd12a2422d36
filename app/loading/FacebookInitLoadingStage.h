#pragma once

#include "core/loader/ALoadingStage.h"

namespace Client::Loading {

// 2400: starts the Facebook SDK through the analytics manager, then gives one frame.
class FacebookInitLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Client::Loading

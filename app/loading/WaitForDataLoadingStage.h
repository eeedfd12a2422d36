#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"

namespace Client::Loading {

// 1900: a place in the order with nothing to do.
class WaitForDataLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Client::Loading

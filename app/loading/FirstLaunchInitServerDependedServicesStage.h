#pragma once

#include "app/loading/InitServerDependedServicesStage.h"

namespace Client::Loading {

// 2200: on the first launch only, the same start, behind the first window and without holding up the
// start-up.
class FirstLaunchInitServerDependedServicesStage final : public InitServerDependedServicesStage {
  public:
    using InitServerDependedServicesStage::InitServerDependedServicesStage;

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;
};

}  // namespace Client::Loading

#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "engine/di/LifetimeScope.h"

namespace Client::Loading {

// 1900: builds the loaded game scene's scope under the root scope and makes it the one through which scene
// objects are instantiated and injected from then on; then gives one frame.
class SetupInstantiateManagerLoadingStage : public Orvanta::Modules::Base::ALoadingStage {
  public:
    using Dependencies = std::tuple<engine::di::LifetimeScope>;

    explicit SetupInstantiateManagerLoadingStage(std::shared_ptr<engine::di::LifetimeScope> rootScope);

    int Priority() const override;
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<engine::di::LifetimeScope> _rootScope;
};

}  // namespace Client::Loading

#pragma once

#include <memory>
#include <tuple>

#include "core/loader/ALoadingStage.h"
#include "migration/services/MigrationReactToEngineService.h"

namespace Client::Scripts::React::States {

// 1003: converts the previous edition's saved data on the first start after the update (see
// MigrationReactToEngineService); always completes.
class MigrationReactToEngineState : public Orvanta::Modules::Base::ALoadingStage {
  public:
    static constexpr int PRIORITY = 1003;
    using Dependencies = std::tuple<Services::MigrationReactToEngineService>;

    explicit MigrationReactToEngineState(std::shared_ptr<Services::MigrationReactToEngineService> service)
        : _service(std::move(service)) {}

    int Priority() const override { return PRIORITY; }
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    std::shared_ptr<Services::MigrationReactToEngineService> _service;
};

}  // namespace Client::Scripts::React::States

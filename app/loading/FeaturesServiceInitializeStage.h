/*
 * Declares the loading stage that readies the feature states; its tuples name the interface it
 * serves and the service it is built from.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "core/loader/ILoadingStage.h"
#include "services/providers/features/FeaturesStateService.h"

namespace Client::Loading {

// 1300: makes the feature states and lets them follow the remote configuration's fetches.
class FeaturesServiceInitializeStage : public Orvanta::Modules::Base::ILoadingStage {
  public:
    using Interfaces = std::tuple<Orvanta::Modules::Base::ILoadingStage>;
    using Dependencies = std::tuple<Scripts::DataManger::Services::FeaturesStateService>;

    static constexpr int PRIORITY = 1300;

    explicit FeaturesServiceInitializeStage(
        std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> featuresStateService);

    std::string StageName() const override { return "FeaturesServiceInitializeStage"; }
    int Priority() const override { return PRIORITY; }
    // The token is not read, so a cancellation does not cut the initialisation short.
    engine::Task<> LoadAsync(engine::CancellationToken token) override;

  private:
    // Shared ownership keeps the service alive while LoadAsync is suspended on its initialisation.
    std::shared_ptr<Scripts::DataManger::Services::FeaturesStateService> _featuresStateService;
};

}  // namespace Client::Loading

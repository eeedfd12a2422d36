#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "core/loader/IModule.h"
#include "data/models/ILevelsCompletedDataProvider.h"
#include "gameplay/common/IRateUsModule.h"
#include "modules/rateus/LevelsProvider.h"
#include "modules/rateus/RateUsAnalytics.h"
#include "modules/rateus/RateUsDataModel.h"
#include "sdks/review/ReviewManager.h"

namespace Orvanta::RateUs {

// Decides after a won level whether to ask for a store review, and starts the store's review flow. The
// prompt is due online at LevelForRateUs completed levels and then every RepeatInterval levels (10, 30,
// 50, ... with the defaults); whether the player was asked before does not count. Main thread only.
class RateUsModule : public Modules::Base::IModule, public Client::GameLifecycle::Data::IRateUsModule {
  public:
    using Interfaces = std::tuple<Modules::Base::IModule, Client::GameLifecycle::Data::IRateUsModule>;
    using Dependencies = std::tuple<LevelsProvider, Core::DataModel::ILevelsCompletedDataProvider,
                                    RateUsDataModel, RateUsAnalytics>;

    RateUsModule(std::shared_ptr<LevelsProvider> levelsProvider,
                 std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> clientDataProvider,
                 std::shared_ptr<RateUsDataModel> dataModel, std::shared_ptr<RateUsAnalytics> analytics);

    std::string ModuleName() const override { return "RateUsModule"; }

    bool IsTimeForRateDialog() const;
    // When it is time, starts the review flow in the background and returns true; onComplete (when given)
    // then runs once the flow has ended, whatever the store answered (a failure is logged). Otherwise returns
    // false and onComplete is not called.
    bool TryShowRateUs(std::function<void()> onComplete) override;

  private:
    std::shared_ptr<LevelsProvider> _levelsProvider;
    std::shared_ptr<Core::DataModel::ILevelsCompletedDataProvider> _clientDataProvider;
    std::shared_ptr<RateUsDataModel> _dataModel;
    std::shared_ptr<RateUsAnalytics> _analytics;
    std::shared_ptr<sdks::review::ReviewManager> _reviewManager =
        std::make_shared<sdks::review::ReviewManager>();
};

}  // namespace Orvanta::RateUs

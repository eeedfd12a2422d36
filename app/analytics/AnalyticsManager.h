#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "gameplay/currencies/DefaultHintCurrencyManager.h"
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"
#include "gameplay/modes/ModesServices.h"
#include "modules/core/CoreConfig.h"
#include "platform/analytics/AnalyticsParameters.h"
#include "services/progress/ProgressDataService.h"
#include "services/user/UserDataService.h"

namespace Client::Analytics {

// The game's side of the analytics: the configuration it hands the SDK's analytics manager at start-up. Its
// getters read live state at each event: the game's default parameters, the ad and soft-currency parameters
// of the current mode of play and the "cpe_n_all" threshold. It also forwards the completed-level count to
// the SDK's one-time "cpe_n_all" event.
class AnalyticsManager : public GameLifecycle::Modes::IAnalyticsManager {
  public:
    using Interfaces = std::tuple<GameLifecycle::Modes::IAnalyticsManager>;
    using Dependencies =
        std::tuple<Scripts::DataManger::Services::UserDataService, Modules::Core::CoreConfig,
                   Currencies::DefaultHintCurrencyManager, Currencies::FiftyFiftyHintCurrencyManager,
                   Scripts::DataManger::Services::ProgressDataService>;

    AnalyticsManager(std::shared_ptr<Scripts::DataManger::Services::UserDataService> user,
                     std::shared_ptr<Modules::Core::CoreConfig> coreConfig,
                     std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints,
                     std::shared_ptr<Currencies::FiftyFiftyHintCurrencyManager> fiftyFifty,
                     std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> progress);

    // A new record: the core configuration's platforms, the getter tables, the three ad switches answering
    // true and the "cpe_n_all" threshold read from the remote configuration at each call.
    Orvanta::Analytics::AnalyticsParameters GetParameters() const;
    // Hands the count to the SDK, which sends "cpe_n_all" once per installation when it equals the threshold.
    void SendCPEnAll(std::int32_t completedLevelsCount) override;

    // The current mode's values: "no_mode", -1 and 0 while no mode of play is current.
    static std::string GetAnalyticsMode();
    static std::int32_t GetAnalyticsLevel();
    static std::int32_t GetAnalyticsLevelTotalMode();

  private:
    std::shared_ptr<Orvanta::Analytics::ParameterGetters> DefaultParamsGetters() const;

    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _user;
    std::shared_ptr<Modules::Core::CoreConfig> _coreConfig;
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> _hints;
    std::shared_ptr<Currencies::FiftyFiftyHintCurrencyManager> _fiftyFifty;
    std::shared_ptr<Scripts::DataManger::Services::ProgressDataService> _progress;
};

}  // namespace Client::Analytics

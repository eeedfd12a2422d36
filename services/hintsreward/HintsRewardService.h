#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/event/Event.h"
#include "gameplay/common/CommonGameplayServices.h"
#include "services/providers/hints/HintsType.h"
#include "services/recording/CallRecorder.h"

namespace Client::Scripts::DataManger::Services {

// The periodic free hint, as the menu and the level see it: no gift provider runs yet, so no free hint is
// ever available and the gift is never given. Main thread only.
class HintsRewardService : public ::Client::GameLifecycle::Data::IFreeHintRewards {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IFreeHintRewards,
                                  ::Client::GameLifecycle::Data::IFreeHintAvailability>;

    ::Client::DataManger::AppDataProvider::Hints::HintsType HintsType() const {
        return ::Client::DataManger::AppDataProvider::Hints::HintsType::FreeHint;
    }
    bool IsFreeHintAvailable() const override { return false; }
    // The hints one gift gives: one while no gift provider is configured.
    std::int32_t CountHints() const override { return 1; }
    // Gives the free hint when it is ready; the placement names where the player collected it.
    void GiveUserFreeHint(const std::string& placement) {
        _recorder.Record("GiveUserFreeHint(" + placement + ")");
    }

    // Raised with the new availability whenever it changes.
    engine::Event<bool>& OnChangeFreeHint() override { return _onChangeFreeHint; }

    const ::Client::Services::CallRecorder& Recorded() const { return _recorder; }

  private:
    engine::Event<bool> _onChangeFreeHint;
    ::Client::Services::CallRecorder _recorder{"HintsRewardService"};
};

}  // namespace Client::Scripts::DataManger::Services

#pragma once

#include "services/providers/hints/IHintRewardProvider.h"

namespace Client::DataManger::AppDataProvider::Hints {

// The timer and the grant event shared by the gift providers. A new provider is ready at once (NextTime is
// the smallest date). Every check compares with the current local time, so clock changes move the ready
// moment with them.
class TimedGiftProviderBase : public IHintRewardProvider {
  public:
    static constexpr const char* FREE_HINT_INTERVAL_KEY = "freeHintInterval";
    static constexpr std::int32_t DEFAULT_FREE_HINT_INTERVAL = 360;

    // "freeHintInterval" from the remote configuration, read at every use.
    std::int32_t Cooldown() const override;
    engine::DateTime NextTime() const override { return _nextTime; }
    engine::Event<bool>& OnGrantReward() override { return _onGrantReward; }
    engine::TimeSpan GetRemainingTime() const override;
    bool IsReady() const override;
    void LastClaimAt(std::optional<std::int64_t> timeGiveFreeHint) override;
    void NextHintReward() override;

  protected:
    void SetNextTime(engine::DateTime nextTime) { _nextTime = nextTime; }
    void GrantReward(bool isSuccess) { _onGrantReward.Invoke(isSuccess); }

  private:
    engine::DateTime _nextTime = engine::DateTime::MinValue;
    engine::Event<bool> _onGrantReward;
};

}  // namespace Client::DataManger::AppDataProvider::Hints

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "services/providers/hints/HintsType.h"

namespace Client::DataManger::AppDataProvider::Hints {

// A gift of hints on a timer: ready once the local time reaches NextTime; a claim (GetHintReward) answers
// through OnGrantReward, and on success the caller moves the timer on (NextHintReward).
class IHintRewardProvider {
  public:
    virtual ~IHintRewardProvider() = default;

    virtual Hints::HintsType HintsType() const = 0;
    // The placement reported with the granted hints.
    virtual std::string ProductId() const = 0;
    // Localisation keys of the reminder notification.
    virtual std::string NotificationTitle() const = 0;
    virtual std::string NotificationBody() const = 0;
    virtual std::int32_t RewardAmount() const = 0;
    // Minutes between gifts.
    virtual std::int32_t Cooldown() const = 0;
    // Local time.
    virtual engine::DateTime NextTime() const = 0;
    virtual engine::Event<bool>& OnGrantReward() = 0;
    virtual engine::TimeSpan GetRemainingTime() const = 0;
    virtual GiftData GetGiftData() const = 0;
    virtual bool IsReady() const = 0;
    // The stored time of the next gift, in Unix milliseconds; nothing changes without one.
    virtual void LastClaimAt(std::optional<std::int64_t> timeGiveFreeHint) = 0;
    virtual void GetHintReward() = 0;
    virtual void NextHintReward() = 0;
};

}  // namespace Client::DataManger::AppDataProvider::Hints

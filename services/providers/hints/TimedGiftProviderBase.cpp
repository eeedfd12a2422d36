/*
 * Keeps the gift timer as one local moment, which LastClaimAt restores from storage and
 * NextHintReward sets from now; readiness is worked out against the clock at each question.
 */
#include "services/providers/hints/TimedGiftProviderBase.h"

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::DataManger::AppDataProvider::Hints {

std::int32_t TimedGiftProviderBase::Cooldown() const {
    return Orvanta::RemoteConfig::RemoteConfigManager::GetInt(FREE_HINT_INTERVAL_KEY);
}

// Turns negative once the gift is ready.
engine::TimeSpan TimedGiftProviderBase::GetRemainingTime() const {
    return _nextTime - engine::DateTime::Now();
}

bool TimedGiftProviderBase::IsReady() const {
    return engine::DateTime::Now() >= _nextTime;
}

void TimedGiftProviderBase::LastClaimAt(std::optional<std::int64_t> timeGiveFreeHint) {
    if (timeGiveFreeHint)
        _nextTime = engine::DateTime::FromUnixTimeMilliseconds(*timeGiveFreeHint).ToLocalTime();
}

// Counts from the claim, not from the previous ready moment.
void TimedGiftProviderBase::NextHintReward() {
    _nextTime = engine::DateTime::Now() + engine::TimeSpan::FromMinutes(Cooldown());
}

}  // namespace Client::DataManger::AppDataProvider::Hints

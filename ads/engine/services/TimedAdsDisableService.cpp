/*
 * Keeps the end of an advertising pause in the preferences and raises the state change when the
 * pause is set and again when its timer fires.
 */
#include "ads/engine/services/TimedAdsDisableService.h"

#include "ads/engine/AdsEngineTexts.h"
#include "core/tools/MainTimer.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::AdsEngine {

using Core::Tools::MainTimer;
using Core::Tools::Extensions::PlayerPrefsExtensions;

// With nothing stored the end is MinValue, so ads count as not paused and a first end is accepted.
engine::DateTime TimedAdsDisableService::StoredEnd() {
    return PlayerPrefsExtensions::GetDateOrDefault(Texts::kAdsPauseEndKey, engine::DateTime::MinValue);
}

void TimedAdsDisableService::SetDisableAdsForTime(engine::DateTime end) {
    if (end <= StoredEnd())
        return;
    PlayerPrefsExtensions::SetDate(Texts::kAdsPauseEndKey, end);
    engine::PlayerPrefs::Save();
    // Raised after the save, so a listener that calls IsDisableAdsForTime already reads the new
    // end.
    _onDisableAdsStateChanged(true);
    // The timer of a shorter pause must go first: after extending from 12:00 to 12:30 it would
    // delete the stored end at 12:00.
    if (MainTimer::ExistSubscription(Texts::kAdsPauseTimerKey))
        MainTimer::Unsubscribe(Texts::kAdsPauseTimerKey);
    MainTimer::Subscribe(
        Texts::kAdsPauseTimerKey,
        [this] {
            engine::PlayerPrefs::DeleteKey(Texts::kAdsPauseEndKey);
            engine::PlayerPrefs::Save();
            _onDisableAdsStateChanged(false);
        },
        end);
}

bool TimedAdsDisableService::IsDisableAdsForTime() const {
    return StoredEnd() > engine::DateTime::Now();
}

}  // namespace Orvanta::AdsEngine

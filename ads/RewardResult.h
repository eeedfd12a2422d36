#pragma once

namespace Orvanta::Ads {

// How a rewarded request ended.
enum class RewardResult {
    // The reward was earned: the video watched to its end, or the interstitial shown in its place.
    Finished = 0,
    // Advertising is blocked by consent, not initialised, or may not show now; answered at once.
    DisabledVideo = 1,
    // The video was closed early.
    Canceled = 2,
    // The interstitial shown in its place failed while online.
    NotReady = 3,
    NoInternet = 4,
    // Nothing could be shown while online.
    NoRewardNoInter = 5,
};

}  // namespace Orvanta::Ads

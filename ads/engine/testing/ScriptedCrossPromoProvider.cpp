/*
 * Plays a cross-promotion network from queues filled by the test. Loads take creatives from the
 * front of the queue for their kind, and shows return a view that the test also holds, so it can
 * raise the view's events.
 */
#include "ads/engine/testing/ScriptedCrossPromoProvider.h"

namespace Orvanta::AdsEngine::testing {
namespace {

std::shared_ptr<CrossPromo::ICreativeData> TakeFirst(
    std::vector<std::shared_ptr<CrossPromo::ICreativeData>>& queue) {
    // An empty queue answers null, as does a queued null, but the latter uses up its turn: null
    // then A fails one load and fills the next.
    if (queue.empty())
        return nullptr;
    auto first = queue.front();
    queue.erase(queue.begin());
    return first;
}

}  // namespace

Ads::AdInfo ScriptedCreative::GetAdInfo(Ads::AdType adType) const {
    Ads::AdInfo::Fields fields;
    fields.Platform = "Crosspromo";
    fields.NetworkName = "Crosspromo";
    // Any type other than Rewarded is reported as an interstitial.
    fields.AdFormat = adType == Ads::AdType::Rewarded ? "Rewarded" : "Interstitial";
    fields.CreativeIdentifier = _key;
    return Ads::AdInfo(std::move(fields));
}

engine::Task<std::shared_ptr<CrossPromo::ICreativeData>> ScriptedCrossPromoProvider::LoadVideoCreative() {
    ++rewardedLoads;
    co_return TakeFirst(rewarded);
}

engine::Task<std::shared_ptr<CrossPromo::ICreativeData>> ScriptedCrossPromoProvider::LoadVideoCreative(
    double floor) {
    // The floor is only recorded; a queued creative is returned even if its revenue is lower.
    floors.push_back(floor);
    co_return TakeFirst(interstitials);
}

std::shared_ptr<CrossPromo::IVideoCreativeView> ScriptedCrossPromoProvider::ShowInterstitial(
    const std::shared_ptr<CrossPromo::ICreativeData>&) {
    // Replaced on every show, so a test that needs an earlier view must keep its own pointer.
    lastView = viewsAvailable ? std::make_shared<ScriptedCreativeView>() : nullptr;
    return lastView;
}

std::shared_ptr<CrossPromo::IVideoCreativeView> ScriptedCrossPromoProvider::ShowRewardedVideo(
    std::shared_ptr<CrossPromo::ICreativeData>&) {
    lastView = viewsAvailable ? std::make_shared<ScriptedCreativeView>() : nullptr;
    return lastView;
}

}  // namespace Orvanta::AdsEngine::testing

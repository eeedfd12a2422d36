/*
 * Shows placeholder ads by instantiating templates loaded at construction, and raises the hub
 * events a network would raise. Full-screen views get closures that report the close to the hub
 * before they run the caller's callback. Those closures hold a pointer to the platform, so it must
 * outlive the views it has shown.
 */
#include "ads/mockup/MockupAdsPlatform.h"

#include <utility>

#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/resources/ResourceError.h"
#include "engine/resources/Resources.h"

namespace Orvanta::Ads::Mockup {
namespace {

// Throws on a missing template and names its path, so a forgotten registration shows up at
// construction and not at the first show.
std::shared_ptr<engine::GameObject> LoadTemplate(const char* path) {
    auto viewTemplate = engine::Resources::Load<engine::GameObject>(path);
    if (!viewTemplate)
        throw engine::ResourceError(std::string("no template \"") + path + "\"");
    return viewTemplate;
}

}  // namespace

MockupAdsPlatform::MockupAdsPlatform()
    : _bannerTemplate(LoadTemplate(kBannerTemplate)),
      _interstitialTemplate(LoadTemplate(kInterstitialTemplate)),
      _rewardTemplate(LoadTemplate(kRewardTemplate)) {}

AdInfo MockupAdsPlatform::PlaceholderInfo(std::string_view placement) {
    AdInfo::Fields fields;
    fields.ADUnitIdentifier = "test";
    fields.CreativeIdentifier = "test";
    fields.NetworkName = "test";
    fields.NetworkPlacement = "test";
    fields.Placement = placement;
    return AdInfo(std::move(fields));
}

// The template's builder must have added a TView to the root object, because the component is
// dereferenced unchecked. The view is kept across scene loads, so an ad that is showing survives a
// scene change.
template <class TView>
TView& MockupAdsPlatform::Create(const std::shared_ptr<engine::GameObject>& viewTemplate) {
    engine::GameObject& view = engine::Instantiate(*viewTemplate);
    engine::DontDestroyOnLoad(view);
    return *view.GetComponent<TView>();
}

bool MockupAdsPlatform::ShowInterstitial(std::string_view placement, std::function<void()> closeCallback) {
    auto& view = Create<MockupAdsInterstitial>(_interstitialTemplate);
    _interstitial = &view;
    // The closure owns a copy of the placement, because the view passed in may no longer be valid
    // when the player closes the ad.
    view.Setup(std::string(placement),
               [this, placement = std::string(placement), close = std::move(closeCallback)] {
                   _events.RaiseInterstitialClosed(PlaceholderInfo(placement));
                   // The caller may pass an empty callback, and calling an empty std::function
                   // throws.
                   if (close)
                       close();
               });
    // Nothing is loaded ahead of a show, so the loaded event comes with the show itself, after the
    // shown and impression events.
    _events.RaiseInterstitialShown(PlaceholderInfo(placement));
    _events.RaiseInterstitialImpressionTracked(PlaceholderInfo(placement));
    _events.RaiseInterstitialLoaded(PlaceholderInfo(placement));
    return true;
}

// The hub hears of the close when the view closes, rewarded or not, so the controller's playing flag ends
// with the view.
bool MockupAdsPlatform::ShowRewardedVideo(std::string_view placement, std::function<void()> closeCallback,
                                          std::function<void()> rewardCallback) {
    auto& view = Create<MockupAdsReward>(_rewardTemplate);
    _rewarded = &view;
    view.Setup(
        std::string(placement),
        [this, placement = std::string(placement), close = std::move(closeCallback)] {
            _events.RaiseRewardedClosed(PlaceholderInfo(placement));
            if (close)
                close();
        },
        std::move(rewardCallback));
    _events.RaiseRewardedShown(PlaceholderInfo(placement));
    _events.RaiseRewardedImpressionTracked(PlaceholderInfo(placement));
    _events.RaiseRewardedLoaded(PlaceholderInfo(placement));
    return true;
}

// The old banner goes before the controller is asked, so a call while banners are disabled leaves
// no banner on screen and raises no event.
void MockupAdsPlatform::ShowBanner() {
    HideBanner();
    if (!_adsController || !_adsController->IsBannerEnabled())
        return;
    _banner = &Create<MockupAdsBanner>(_bannerTemplate);
    _events.RaiseBannerImpressionTracked(PlaceholderInfo(""));
    _events.RaiseBannerLoaded(PlaceholderInfo(""));
    _events.RaiseBannerShown(PlaceholderInfo(""));
}

void MockupAdsPlatform::HideBanner() {
    // The reference yields null when no banner is live, so hiding twice, or before any show, does
    // nothing.
    if (auto* banner = _banner.Get())
        engine::Destroy(banner->GetGameObject());
    _banner = nullptr;
}

}  // namespace Orvanta::Ads::Mockup

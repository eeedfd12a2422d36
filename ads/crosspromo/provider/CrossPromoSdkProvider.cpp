/*
 * Adapts the cross-promotion manager to the interfaces the ad engine works with. Requests go
 * straight to the manager's static methods; a creative that comes back is wrapped in a
 * ProviderCreativeData, and a shown view in a ProviderCreativeView that passes its events on. When
 * the engine later asks to show a creative, the wrapper is unpacked again. The provider keeps no
 * state of its own, so what it answers depends on the manager.
 */
#include "ads/crosspromo/provider/CrossPromoSdkProvider.h"

#include "ads/crosspromo/manager/CrossPromoManager.h"
#include "ads/crosspromo/views/VideoCreativeView.h"

namespace Orvanta::CrossPromo {
namespace {

// Serves as both platform and network name. The manager recognises its own impressions by this
// platform text, so the two must stay the same.
constexpr const char* kPlatform = "Crosspromo";

const char* AdTypeName(Ads::AdType type) {
    switch (type) {
        case Ads::AdType::Banner:
            return "Banner";
        case Ads::AdType::Interstitial:
            return "Interstitial";
        case Ads::AdType::Rewarded:
            return "Rewarded";
    }
    // Reached for a value outside the three enumerators, which the switch does not cover.
    return "";
}

// No creative becomes a null pointer, not a wrapper around nothing, so the engine can simply test
// the pointer.
std::shared_ptr<ICreativeData> Wrapped(std::optional<CreativeData> creative) {
    if (!creative)
        return nullptr;
    return std::make_shared<ProviderCreativeData>(std::move(creative));
}

std::shared_ptr<IVideoCreativeView> Wrapped(VideoCreativeView* view) {
    return view ? std::make_shared<ProviderCreativeView>(*view) : nullptr;
}

}  // namespace

float ProviderCreativeData::Revenue() const {
    return Creative && Creative->Ecpm ? *Creative->Ecpm : 0.0f;
}

// The eCPM travels as a custom parameter while the regular revenue stays 0, so a creative with
// eCPM 2 is not counted as 2 of ad income. The key is sent as text, empty without a creative.
Ads::AdInfo ProviderCreativeData::GetAdInfo(Ads::AdType adType) const {
    Analytics::EventParameters parameters;
    parameters.Add("revenue_crosspromo", Revenue());
    return Ads::AdInfo({.Platform = kPlatform,
                        .ADUnitIdentifier = "",
                        .NetworkName = kPlatform,
                        .NetworkPlacement = "",
                        .AdFormat = AdTypeName(adType),
                        .Placement = "",
                        .CreativeIdentifier = Creative ? std::to_string(Creative->Key) : "",
                        .Revenue = 0,
                        .Currency = "USD",
                        .AbTestName = "",
                        .ApplovinRevenuePrecision = "",
                        .CustomAnalyticsParameters = std::move(parameters)});
}

// The handlers capture this object, which is why it cannot be copied and why the destructor has to
// take them off again. Each id keeps the same index in both places.
ProviderCreativeView::ProviderCreativeView(VideoCreativeView& view) : _view(&view) {
    _handlers[0] = view.OnAppear().Add([this] { _onAppear.Invoke(); });
    _handlers[1] = view.OnClick().Add([this] { _onClick.Invoke(); });
    _handlers[2] =
        view.OnFailToPlay().Add([this](const std::string& message) { _onFailToPlay.Invoke(message); });
    _handlers[3] = view.OnClose().Add([this] { _onClose.Invoke(); });
    _handlers[4] = view.OnGetReward().Add([this] { _onGetReward.Invoke(); });
}

ProviderCreativeView::~ProviderCreativeView() {
    // The view can be gone before this wrapper. The reference then gives null, and there is
    // nothing left to unsubscribe from.
    if (VideoCreativeView* view = View()) {
        view->OnAppear().Remove(_handlers[0]);
        view->OnClick().Remove(_handlers[1]);
        view->OnFailToPlay().Remove(_handlers[2]);
        view->OnClose().Remove(_handlers[3]);
        view->OnGetReward().Remove(_handlers[4]);
    }
}

VideoCreativeView* ProviderCreativeView::View() const {
    return _view.Get();
}

void CrossPromoSdkProvider::Initialize(Ads::IAdsController* adsController) {
    CrossPromoManager::Initialize(adsController);
}

engine::Task<std::shared_ptr<ICreativeData>> CrossPromoSdkProvider::LoadVideoCreative() {
    co_return Wrapped(co_await CrossPromoManager::LoadVideoCreative());
}

engine::Task<std::shared_ptr<ICreativeData>> CrossPromoSdkProvider::LoadVideoCreative(double floor) {
    co_return Wrapped(co_await CrossPromoManager::LoadVideoCreative(floor));
}

std::shared_ptr<IVideoCreativeView> CrossPromoSdkProvider::ShowInterstitial(
    const std::shared_ptr<ICreativeData>& creativeData) {
    // The cast gives null for a null pointer as well as for another implementation of the
    // interface, so one test covers both.
    const auto* wrapper = dynamic_cast<const ProviderCreativeData*>(creativeData.get());
    if (!wrapper || !wrapper->Creative)
        return nullptr;
    return Wrapped(CrossPromoManager::ShowInterstitial(*wrapper->Creative));
}

std::shared_ptr<IVideoCreativeView> CrossPromoSdkProvider::ShowRewardedVideo(
    std::shared_ptr<ICreativeData>& creativeData) {
    auto* wrapper = dynamic_cast<ProviderCreativeData*>(creativeData.get());
    if (!wrapper) {
        // Here a missing creative is allowed, since the manager may choose one itself. It writes
        // its choice into the wrapper's optional, so an empty wrapper is made and handed to the
        // caller through the reference.
        auto fresh = std::make_shared<ProviderCreativeData>(std::nullopt);
        wrapper = fresh.get();
        // After the move the caller's pointer owns the object, which keeps the raw pointer valid
        // for the call below.
        creativeData = std::move(fresh);
    }
    return Wrapped(CrossPromoManager::ShowRewardedVideo(wrapper->Creative));
}

std::optional<std::map<std::string, std::string>> CrossPromoSdkProvider::GetAdditionalParams() {
    // Returns a copy, so the engine's parameters do not change with the next draw.
    return CrossPromoManager::AdditionalParams();
}

void CrossPromoSdkProvider::SetCrossPromoIsChurn(bool value) {
    CrossPromoManager::SetIsChurnForTest(value);
}

bool CrossPromoSdkProvider::GetCrossPromoIsChurn() {
    return CrossPromoManager::GetIsChurn();
}

}  // namespace Orvanta::CrossPromo

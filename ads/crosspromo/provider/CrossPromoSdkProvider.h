#pragma once

#include <optional>

#include "ads/crosspromo/data/CreativeData.h"
#include "ads/crosspromo/provider/ICrossPromoSdkProvider.h"
#include "engine/object/Object.h"

namespace Orvanta::CrossPromo {

class VideoCreativeView;

// A creative for the ad engine; its revenue is the eCPM (0 without one or without a creative).
class ProviderCreativeData final : public ICreativeData {
  public:
    explicit ProviderCreativeData(std::optional<CreativeData> creative) : Creative(std::move(creative)) {}
    float Revenue() const override;
    // Platform and network "Crosspromo", the creative's key, currency "USD", revenue 0 and the eCPM as the
    // analytics parameter "revenue_crosspromo".
    Ads::AdInfo GetAdInfo(Ads::AdType adType) const override;

    std::optional<CreativeData> Creative;
};

// A shown video view for the ad engine: relays the view's five events while the view lives.
class ProviderCreativeView final : public IVideoCreativeView {
  public:
    explicit ProviderCreativeView(VideoCreativeView& view);
    ~ProviderCreativeView() override;
    ProviderCreativeView(const ProviderCreativeView&) = delete;
    ProviderCreativeView& operator=(const ProviderCreativeView&) = delete;

    engine::Event<>& OnAppear() override { return _onAppear; }
    engine::Event<>& OnClick() override { return _onClick; }
    engine::Event<const std::string&>& OnFailToPlay() override { return _onFailToPlay; }
    engine::Event<>& OnClose() override { return _onClose; }
    engine::Event<>& OnGetReward() override { return _onGetReward; }

    VideoCreativeView* View() const;

  private:
    engine::Ref<VideoCreativeView> _view;
    engine::HandlerId _handlers[5] = {};
    engine::Event<> _onAppear;
    engine::Event<> _onClick;
    engine::Event<const std::string&> _onFailToPlay;
    engine::Event<> _onClose;
    engine::Event<> _onGetReward;
};

// The ad engine's cross-promotion provider over CrossPromoManager.
class CrossPromoSdkProvider final : public ICrossPromoSdkProvider {
  public:
    void Initialize(Ads::IAdsController* adsController) override;
    engine::Task<std::shared_ptr<ICreativeData>> LoadVideoCreative() override;
    engine::Task<std::shared_ptr<ICreativeData>> LoadVideoCreative(double floor) override;
    std::shared_ptr<IVideoCreativeView> ShowInterstitial(
        const std::shared_ptr<ICreativeData>& creativeData) override;
    std::shared_ptr<IVideoCreativeView> ShowRewardedVideo(
        std::shared_ptr<ICreativeData>& creativeData) override;
    std::optional<std::map<std::string, std::string>> GetAdditionalParams() override;
    void SetCrossPromoIsChurn(bool value) override;
    bool GetCrossPromoIsChurn() override;
};

}  // namespace Orvanta::CrossPromo

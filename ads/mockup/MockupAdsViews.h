#pragma once

#include <functional>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvanta::Ads::Mockup {

// The packaged templates of the three placeholder views.
inline constexpr const char* kBannerTemplate = "MockupAds/MockupAdsBanner";
inline constexpr const char* kInterstitialTemplate = "MockupAds/MockupAdsInterstitial";
inline constexpr const char* kRewardTemplate = "MockupAds/MockupAdsReward";
// Above every window layer.
inline constexpr int kSortingOrder = 1000;
// Seconds a closed view stays before it goes.
inline constexpr float kDestroyDelay = 0.1f;

// A full-screen placeholder interstitial: its close button runs the close action once and removes the view.
class MockupAdsInterstitial : public engine::Component {
  public:
    void Setup(std::string placement, std::function<void()> closeAction);
    const std::string& Placement() const { return _placement; }
    engine::ui::Button& CloseButton() const { return *_closeButton; }

    engine::Ref<engine::ui::Button> _closeButton;

  private:
    void OnClose();

    std::string _placement;
    std::function<void()> _closeCallback;
};

// A placeholder rewarded ad: the reward button grants the reward once ("Reward granted."), the close button
// closes it, with or without the reward.
class MockupAdsReward : public engine::Component {
  public:
    void Setup(std::string placement, std::function<void()> closeCallback,
               std::function<void()> rewardAction);
    engine::ui::Button& CloseButton() const { return *_closeButton; }
    engine::ui::Button& RewardButton() const { return *_rewardButton; }
    engine::ui::Text& StatusText() const { return *_statusText; }

    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::ui::Button> _rewardButton;
    engine::Ref<engine::ui::Text> _statusText;

  private:
    void OnReward();
    void OnClose();

    std::string _placement;
    std::function<void()> _rewardCallback;
    std::function<void()> _closeCallback;
};

// A placeholder banner along the bottom of the screen.
class MockupAdsBanner : public engine::Component {};

// Registers the three templates in the current App's resources; the banner is bannerPixels screen pixels
// high.
void RegisterMockupAdsTemplates(float bannerPixels);

}  // namespace Orvanta::Ads::Mockup

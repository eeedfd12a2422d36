#pragma once

#include <memory>
#include <string>

#include "engine/event/Event.h"
#include "platform/analytics/AdInfo.h"

namespace Orvanta::Ads::Base::Services {

// The hub through which an ad platform reports what its ads do. The three impression events reach their
// subscribers at once, on the raising thread (an ad network's own thread, often), so those subscribers must
// be thread-safe. Every other event is queued on the main-thread dispatcher with its payload as it was at the
// raise (at once when raised on the main thread), and reaches the subscribers present when the queue runs,
// if the hub still lives then: a hub destroyed with events queued drops them. Subscribing and unsubscribing
// are safe from any thread.
class AdEventService {
  public:
    AdEventService() = default;
    AdEventService(const AdEventService&) = delete;
    AdEventService& operator=(const AdEventService&) = delete;

    engine::Event<> OnInited;
    engine::Event<const AdInfo&> OnInterstitialImpressionTracked;
    engine::Event<const AdInfo&> OnRewardedImpressionTracked;
    engine::Event<const AdInfo&> OnBannerImpressionTracked;
    engine::Event<const AdInfo&> OnInterstitialLoaded;
    engine::Event<const AdInfo&> OnRewardedLoaded;
    engine::Event<const AdInfo&> OnBannerLoaded;
    engine::Event<const AdInfo&> OnInterstitialShown;
    engine::Event<const AdInfo&> OnRewardedShown;
    engine::Event<const AdInfo&> OnBannerShown;
    engine::Event<const AdInfo&> OnInterstitialExpired;
    engine::Event<const AdInfo&> OnRewardedExpired;
    engine::Event<const AdInfo&> OnInterstitialClosed;
    engine::Event<const AdInfo&> OnRewardedClosed;
    engine::Event<const std::string&> OnBannerLoadFailed;
    engine::Event<const std::string&> OnInterstitialLoadFailed;
    engine::Event<const std::string&> OnRewardedLoadFailed;
    engine::Event<> OnInterstitialShowFailed;
    engine::Event<> OnRewardedShowFailed;
    engine::Event<const AdInfo&> OnBannerClicked;
    engine::Event<const AdInfo&> OnInterstitialClicked;
    engine::Event<const AdInfo&> OnRewardedClicked;

    void RaiseInited();
    void RaiseInterstitialImpressionTracked(const AdInfo& adInfo) { OnInterstitialImpressionTracked(adInfo); }
    void RaiseRewardedImpressionTracked(const AdInfo& adInfo) { OnRewardedImpressionTracked(adInfo); }
    void RaiseBannerImpressionTracked(const AdInfo& adInfo) { OnBannerImpressionTracked(adInfo); }
    void RaiseInterstitialLoaded(const AdInfo& adInfo) { Queue(OnInterstitialLoaded, adInfo); }
    void RaiseRewardedLoaded(const AdInfo& adInfo) { Queue(OnRewardedLoaded, adInfo); }
    void RaiseBannerLoaded(const AdInfo& adInfo) { Queue(OnBannerLoaded, adInfo); }
    void RaiseInterstitialShown(const AdInfo& adInfo) { Queue(OnInterstitialShown, adInfo); }
    void RaiseRewardedShown(const AdInfo& adInfo) { Queue(OnRewardedShown, adInfo); }
    void RaiseBannerShown(const AdInfo& adInfo) { Queue(OnBannerShown, adInfo); }
    void RaiseInterstitialExpired(const AdInfo& adInfo) { Queue(OnInterstitialExpired, adInfo); }
    void RaiseRewardedExpired(const AdInfo& adInfo) { Queue(OnRewardedExpired, adInfo); }
    void RaiseInterstitialClosed(const AdInfo& adInfo) { Queue(OnInterstitialClosed, adInfo); }
    void RaiseRewardedClosed(const AdInfo& adInfo) { Queue(OnRewardedClosed, adInfo); }
    void RaiseBannerLoadFailed(const std::string& error) { Queue(OnBannerLoadFailed, error); }
    void RaiseInterstitialLoadFailed(const std::string& error) { Queue(OnInterstitialLoadFailed, error); }
    void RaiseRewardedLoadFailed(const std::string& error) { Queue(OnRewardedLoadFailed, error); }
    void RaiseInterstitialShowFailed();
    void RaiseRewardedShowFailed();
    void RaiseBannerClicked(const AdInfo& adInfo) { Queue(OnBannerClicked, adInfo); }
    void RaiseInterstitialClicked(const AdInfo& adInfo) { Queue(OnInterstitialClicked, adInfo); }
    void RaiseRewardedClicked(const AdInfo& adInfo) { Queue(OnRewardedClicked, adInfo); }

  private:
    void Queue(engine::Event<const AdInfo&>& event, const AdInfo& adInfo);
    void Queue(engine::Event<const std::string&>& event, const std::string& error);
    void Queue(engine::Event<>& event);

    // Lives as long as the hub; a queued event holds it weakly, so it runs only while its hub does.
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace Orvanta::Ads::Base::Services

#include "ads/base/AdEventService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Ads::Base::Services {
namespace {

using Core::Tools::EngineMainThreadDispatcher;

class AdEventServiceTest : public engine::testing::AppFixture {
  protected:
    AdEventServiceTest() { EngineMainThreadDispatcher::Ensure(); }

    // Raises on a network's thread, as the SDKs do: the events wait in the main thread's queue.
    static void RaiseElsewhere(AdEventService& hub) {
        std::thread([&hub] {
            hub.RaiseInterstitialLoaded(AdInfo());
            hub.RaiseRewardedLoadFailed("no fill");
            hub.RaiseInterstitialShowFailed();
        }).join();
    }
};

TEST_F(AdEventServiceTest, EventsRaisedOnAnotherThreadReachTheMainThreadInOrder) {
    AdEventService hub;
    std::vector<std::string> seen;
    hub.OnInterstitialLoaded.Add([&](const AdInfo&) { seen.push_back("loaded"); });
    hub.OnRewardedLoadFailed.Add([&](const std::string& error) { seen.push_back("failed: " + error); });
    hub.OnInterstitialShowFailed.Add([&] { seen.push_back("show failed"); });
    RaiseElsewhere(hub);
    EXPECT_TRUE(seen.empty()) << "queued for the main thread";
    EngineMainThreadDispatcher::Instance().Tick();
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "failed: no fill", "show failed"}));
}

TEST_F(AdEventServiceTest, AHubDestroyedWithQueuedEventsDropsThem) {
    int seen = 0;
    auto hub = std::make_unique<AdEventService>();
    hub->OnInterstitialLoaded.Add([&](const AdInfo&) { ++seen; });
    RaiseElsewhere(*hub);
    hub.reset();
    // Under the address sanitizer a queued event that reached the destroyed hub's events would fail here.
    EngineMainThreadDispatcher::Instance().Tick();
    Step();
    EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace Orvanta::Ads::Base::Services

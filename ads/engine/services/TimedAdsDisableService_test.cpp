/*
 * Checks the timed pause by stepping engine time past its end, once within one run and once across
 * a simulated restart.
 */
#include "ads/engine/services/TimedAdsDisableService.h"

#include <gtest/gtest.h>

#include "core/tools/EngineMainThreadDispatcher.h"
#include "engine/testing/RestartFixture.h"

namespace Orvanta::AdsEngine {
namespace {

class TimedAdsDisableServiceTest : public engine::testing::RestartFixture {
  protected:
    TimedAdsDisableServiceTest() {
        service->OnDisableAdsStateChanged().Add([this](bool disabled) { changes.push_back(disabled); });
    }
    // Ten steps of 0.1 s make one second, so Wait(45) is 450 steps.
    void Wait(int seconds) { Steps(seconds * 10, 0.1f); }

    std::unique_ptr<TimedAdsDisableService> service = std::make_unique<TimedAdsDisableService>();
    std::vector<bool> changes;
};

TEST_F(TimedAdsDisableServiceTest, APauseEndsAtItsMomentAndAnEarlierEndChangesNothing) {
    EXPECT_FALSE(service->IsDisableAdsForTime());
    service->SetDisableAdsForTime(engine::DateTime::Now().AddSeconds(60));
    // Earlier than the stored 60 s, so it is ignored: ads are still paused after 45 s and true was
    // raised once.
    service->SetDisableAdsForTime(engine::DateTime::Now().AddSeconds(30));
    EXPECT_TRUE(service->IsDisableAdsForTime());
    EXPECT_EQ(changes, std::vector<bool>{true});
    Wait(45);
    EXPECT_TRUE(service->IsDisableAdsForTime());
    // 45 and 16 make 61 s, just past the end at 60.
    Wait(16);
    EXPECT_FALSE(service->IsDisableAdsForTime());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(TimedAdsDisableServiceTest, APauseOutlastsARestartUntilItsEndWithoutAnAnnouncement) {
    service->SetDisableAdsForTime(engine::DateTime::Now().AddSeconds(60));
    service.reset();
    Restart();
    service = std::make_unique<TimedAdsDisableService>();
    service->OnDisableAdsStateChanged().Add([this](bool disabled) { changes.push_back(disabled); });
    EXPECT_TRUE(service->IsDisableAdsForTime());
    Wait(61);
    EXPECT_FALSE(service->IsDisableAdsForTime());
    // The one true comes from the first service. The new one subscribed no timer, so the end
    // passes silently and only the clock comparison reports it.
    EXPECT_EQ(changes, std::vector<bool>{true});
}

}  // namespace
}  // namespace Orvanta::AdsEngine

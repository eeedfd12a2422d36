/*
 * Checks the state service alone and then together with the expiration tracker, on a clock the
 * tests move by hand. Marks made on the test's own thread take effect at once, so most checks
 * follow them directly. Only the marks from a second thread need a Step before they show.
 */
#include "ads/engine/state/AdStateService.h"

#include <gtest/gtest.h>

#include <thread>

#include "ads/engine/state/AdExpirationTracker.h"
#include "ads/engine/testing/AdsEngineFixture.h"

namespace Orvanta::AdsEngine {
namespace {

class AdStateServiceTest : public testing::AdsEngineFixture {
  protected:
    AdStateService service{{AdType::Interstitial, AdType::Rewarded}};
};

TEST_F(AdStateServiceTest, TheRequestDelayClimbsPerReadAndALoadResetsIt) {
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 5);
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 15);
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 45);
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 45);
    // The four reads left the count at 4. The load sets it to 0 and the failure to 1, so the next
    // read gives 15 and leaves 2; one more failure makes 3, which is held at the last step, 45.
    service.MarkLoaded(AdType::Rewarded);
    service.MarkLoadFailed(AdType::Rewarded);
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 15) << "once per failure: 15 after the first";
    service.MarkLoadFailed(AdType::Rewarded);
    EXPECT_EQ(service.GetRequestDelay(AdType::Rewarded), 45);
}

TEST_F(AdStateServiceTest, ATypeNotServedHasItsDefaultsAndIgnoresMarks) {
    EXPECT_EQ(service.GetRequestDelay(AdType::Banner), 10);
    EXPECT_EQ(service.GetExpirationTime(AdType::Banner), 0);
    // Change finds no state for Banner and drops the mark without creating one.
    service.MarkLoaded(AdType::Banner);
    EXPECT_FALSE(service.IsLoaded(AdType::Banner));
    EXPECT_EQ(service.GetState(AdType::Banner), nullptr);
    EXPECT_TRUE(service.InitStarted());
    EXPECT_FALSE(service.Inited());
}

TEST_F(AdStateServiceTest, AShowRunsItsCloseCallbackOnceAndTheRewardOnce) {
    int closed = 0;
    int rewarded = 0;
    service.MarkLoaded(AdType::Rewarded);
    service.MarkStartShow(
        AdType::Rewarded, [&] { ++closed; }, [&] { ++rewarded; });
    EXPECT_TRUE(service.IsShowing(AdType::Rewarded));
    // The status is Showing here, not Loaded, so the mark must leave the show and its callbacks
    // alone.
    service.MarkExpired(AdType::Rewarded);
    EXPECT_TRUE(service.IsShowing(AdType::Rewarded)) << "only a loaded ad expires";
    service.MarkShown(AdType::Rewarded);
    service.MarkRewarded(AdType::Rewarded);
    // The second reward and the second close find their callbacks already taken, hence one run of
    // each.
    service.MarkRewarded(AdType::Rewarded);
    service.MarkClosed(AdType::Rewarded);
    service.MarkClosed(AdType::Rewarded);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(service.GetState(AdType::Rewarded)->IsRewarded());
    EXPECT_FALSE(service.IsShowing(AdType::Rewarded));
}

TEST_F(AdStateServiceTest, MarksFromANetworkThreadReachTheMainThread) {
    std::thread::id closedOn;
    // Made on the main thread, so the type is Showing before the network thread starts.
    service.MarkStartShow(
        AdType::Interstitial, [&] { closedOn = std::this_thread::get_id(); }, nullptr);
    std::thread network([this] {
        service.MarkShown(AdType::Interstitial);
        service.MarkShowFailed(AdType::Interstitial);
    });
    // Joining first proves that both marks are already queued when the unchanged state is checked.
    network.join();
    EXPECT_TRUE(service.IsShowing(AdType::Interstitial)) << "not changed before the main thread runs it";
    Step();
    EXPECT_FALSE(service.IsShowing(AdType::Interstitial));
    EXPECT_EQ(closedOn, std::this_thread::get_id());
}

// Builds on the service fixture with a tracker over the same service, marked as inited because
// StartClock demands it.
class AdExpirationTrackerTest : public AdStateServiceTest {
  protected:
    AdExpirationTrackerTest() {
        service.MarkInitCompleted();
        tracker.OnExpired.Add([this](AdType type) { expired.push_back(type); });
    }

    void Load(AdType type, int seconds) {
        // The time and the Loaded state must both be in place before the clock is asked for, since
        // StartClock checks them.
        service.SetExpirationTime(type, seconds);
        service.MarkLoaded(type);
        tracker.StartClock(type);
    }

    AdExpirationTracker tracker{service, "Test"};
    std::vector<AdType> expired;
};

TEST_F(AdExpirationTrackerTest, ALoadedAdExpiresAfterItsTime) {
    Load(AdType::Interstitial, 3);
    Wait(2.5);
    EXPECT_TRUE(service.IsLoaded(AdType::Interstitial));
    // Brings the total to 3.5 seconds, past the 3 that were set.
    Wait(1);
    EXPECT_FALSE(service.IsLoaded(AdType::Interstitial));
    EXPECT_EQ(expired, std::vector<AdType>{AdType::Interstitial});
}

TEST_F(AdExpirationTrackerTest, NoClockWithoutATimeBeforeInitOrForAnAdNotLoaded) {
    // Zero seconds is under the one-second minimum, so this ad stays loaded without a clock.
    Load(AdType::Interstitial, 0);
    tracker.StartClock(AdType::Rewarded);
    // Rewarded now has a valid time but was never loaded, which alone must prevent a clock.
    service.SetExpirationTime(AdType::Rewarded, 1);
    tracker.StartClock(AdType::Rewarded);
    Wait(5);
    EXPECT_TRUE(service.IsLoaded(AdType::Interstitial));
    EXPECT_TRUE(expired.empty());

    // Loaded and timed this time, so the missing init is the one condition left to stop the clock.
    service.SetInited(false);
    Load(AdType::Rewarded, 1);
    Wait(5);
    EXPECT_TRUE(service.IsLoaded(AdType::Rewarded));
}

TEST_F(AdExpirationTrackerTest, AShowStartedBeforeTheMomentDropsTheClock) {
    Load(AdType::Rewarded, 2);
    Wait(1);
    service.MarkStartShow(AdType::Rewarded, nullptr, nullptr);
    tracker.ShowStarted(AdType::Rewarded);
    // Reaches 4 seconds in total, well past the 2-second expiry that the show cancelled.
    Wait(3);
    EXPECT_TRUE(service.IsShowing(AdType::Rewarded));
    EXPECT_TRUE(expired.empty());
}

TEST_F(AdExpirationTrackerTest, ARestartedClockCountsFromTheRestart) {
    Load(AdType::Interstitial, 2);
    Wait(1.5);
    // Moves the expiry from 2 to 3.5 seconds. At 2.5 nothing may have expired, and at 4 exactly
    // one expiry is expected, so the first clock must not fire as well.
    tracker.StartClock(AdType::Interstitial);
    Wait(1);
    EXPECT_TRUE(expired.empty());
    Wait(1.5);
    EXPECT_EQ(expired.size(), 1u);
}

}  // namespace
}  // namespace Orvanta::AdsEngine

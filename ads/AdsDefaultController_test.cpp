/*
 * Drives the controller against a scripted platform that logs each call as text, such as
 * "ShowInterstitial:hint", and plays or closes ads on demand. A typical test calls StartAds, asks
 * for an ad, lets the platform finish it, and then compares the callbacks, events and logged calls
 * with the expected lists. Time moves through Wait, so intervals and the watchdog are checked to
 * fractions of a second. Two parameterised suites start from a state in which an ad may show and
 * break one condition at a time. The last test uses a bare controller with no platform injected.
 */
#include "ads/AdsDefaultController.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ads/testing/AdsControllerFixture.h"
#include "core/tools/EngineMainThreadDispatcher.h"
#include "core/tools/MainTimer.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "sdks/facebook/FacebookControl.h"

namespace Orvanta::Ads {
namespace {

using Core::Tools::MainTimer;
using testing::ScriptedAdsPlatform;

class AdsDefaultControllerTest : public testing::AdsControllerFixture {
  protected:
    // The first test finds SetAdsController already logged, so after Use the controller has been
    // through its start call and is subscribed to the hub.
    AdsDefaultControllerTest() { Use(std::make_shared<AdsDefaultController>()); }
};

TEST_F(AdsDefaultControllerTest, StartUpRunsOnceAndWaitsForInitializeBeforeStartingTheNetworks) {
    EXPECT_EQ(platform->calls, std::vector<std::string>{"SetAdsController"});
    // This call parks in WaitUntil because Initialize has not run. It is not lost: the same call
    // goes on once _isPreInitialized turns true, which is why the later count is 1 with no further
    // request.
    controller->InternalInitialize();
    Steps(3);
    EXPECT_EQ(platform->Count("InternalInitialize"), 0) << "waits for Initialize";

    controller->Initialize();
    controller->Initialize();
    EXPECT_EQ(platform->Count("Initialize"), 1);
    // 3600 is the controller's default for both expiry times. A count of 1 after two Initialize
    // calls shows that the second one returned before reaching the platform.
    EXPECT_EQ(platform->Count("SetInterstitialExpirationTime:3600"), 1);
    EXPECT_EQ(platform->Count("SetRewardedExpirationTime:3600"), 1);
    Steps(2);
    EXPECT_EQ(platform->Count("InternalInitialize"), 1);
    // This call has nothing to wait for and stops at _internalInitStarted instead.
    controller->InternalInitialize();
    EXPECT_EQ(platform->Count("InternalInitialize"), 1) << "started at most once";
}

TEST_F(AdsDefaultControllerTest, AdsActivateOnlyOnceTheNetworksReportReady) {
    int initialized = 0;
    controller->OnInternalInitialize().Add([&] { ++initialized; });
    controller->Initialize();
    // The refused call must leave no trace: had it marked the ads as started, the calls after
    // OnInited would do nothing.
    controller->ActivateAds();
    EXPECT_FALSE(controller->IsAdsRequested()) << "before OnInited nothing starts";

    platform->Events().RaiseInited();
    EXPECT_TRUE(controller->IsInternalInitialized());
    EXPECT_EQ(initialized, 1);
    controller->ActivateAds();
    controller->ActivateAds();
    EXPECT_TRUE(controller->IsAdsRequested());
    // OnInited itself recached nothing, since no ads had been requested by then, so the single
    // recache comes from the first successful ActivateAds.
    EXPECT_EQ(platform->Count("RecacheAds"), 1) << "a second ActivateAds does nothing";
    // The expected value is one recorded call whose option list is empty, not an absence of calls.
    EXPECT_EQ(sdks::facebook::FacebookControl::Current().DataProcessingOptions(),
              std::vector<std::vector<std::string>>{{}});
}

TEST_F(AdsDefaultControllerTest,
       OnInitedAfterAdsWereRequestedReappliesThemBeforeRaisingOnInternalInitialize) {
    // Requests ads before the networks are ready, which recaches once. OnInited then has to apply
    // the request again.
    controller->OnAdsChanged(true);
    std::vector<std::string> order;
    // The listener records how many recaches had happened when it ran. 2 proves that the repeated
    // request came first; 1 would mean the listeners were told too early.
    controller->OnInternalInitialize().Add(
        [&] { order.push_back("initialized:" + std::to_string(platform->Count("RecacheAds"))); });
    platform->Events().RaiseInited();
    EXPECT_EQ(order, std::vector<std::string>{"initialized:2"});
}

TEST_F(AdsDefaultControllerTest, OnAdsChangedRaisesTheBannerChangeUnlessNothingChanged) {
    std::vector<bool> changes;
    controller->OnBannerEnableChange().Add([&](bool enabled) { changes.push_back(enabled); });
    // The banner counts as enabled from construction, so it is the hidden state alone that makes
    // this first change worth raising.
    StartAds();  // banner enabled and hidden: raised
    EXPECT_EQ(changes, std::vector<bool>{true});
    controller->SetBannerActive(true);
    controller->SetReadyToShowBanner(true);
    ASSERT_TRUE(controller->IsBannerVisible());
    controller->OnAdsChanged(true);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "enabled and visible: nothing";
    // Here the enabled state itself changes, from true to false, so the event is raised, and the
    // same call hides the banner and switches interstitials off.
    controller->OnAdsChanged(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    EXPECT_FALSE(controller->IsBannerVisible());
    EXPECT_FALSE(controller->IsInterEnabled());
}

TEST_F(AdsDefaultControllerTest, ImpressionsAreSentOnTheRaisingThreadAndReRaisedOnTheMainThread) {
    StartAds();
    std::vector<std::string> raised;
    controller->OnInterstitialImpressionTracked().Add(
        [&](const AdInfo&, const std::string& placement) { raised.push_back("impression:" + placement); });
    controller->OnInterstitialLoaded().Add([&](const AdInfo&) { raised.push_back("loaded"); });
    ASSERT_TRUE(controller->ShowInterstitial("win", nullptr, false));

    // A real second thread is needed here, because the point is which work happens on the raising
    // thread and which waits for the main thread's queue.
    std::thread worker([&] {
        platform->Events().RaiseInterstitialImpressionTracked(AdInfo());
        platform->Events().RaiseInterstitialLoaded(AdInfo());
    });
    // Joining first means that the worker's writes are complete before the flags and the list are
    // read.
    worker.join();
    EXPECT_TRUE(controller->IsInterPlaying()) << "the flag is set on the worker";
    EXPECT_EQ(AdStates("ads_interstitial_potential"), std::vector<std::string>{"success"});
    EXPECT_TRUE(raised.empty()) << "nothing reaches the main thread's listeners before the queue runs";
    // Tick runs the queued steps in the order they were added. The placement "win" is read at this
    // moment, from the show requested above.
    Core::Tools::EngineMainThreadDispatcher::Instance().Tick();
    EXPECT_EQ(raised, (std::vector<std::string>{"impression:win", "loaded"}));
}

// --- Interstitial conditions ---

struct ConditionCase {
    // Becomes the suffix of the generated test name, which GoogleTest limits to letters, digits
    // and underscores.
    const char* name;
    // Takes the concrete controller, since some cases call methods that the IAdsController
    // interface does not have.
    std::function<void(AdsDefaultController&, testing::ScriptedAdsDisableService&)> arrange;
};

class InterstitialConditionTest : public AdsDefaultControllerTest,
                                  public ::testing::WithParamInterface<ConditionCase> {};

// The assertion before arrange shows that every condition held, so the refusal afterwards comes
// from the one step that the case broke. A refused request must still answer its callback, once
// and with false, and must not reach the platform.
TEST_P(InterstitialConditionTest, EachFailingStepRefusesTheInterstitial) {
    StartAds();
    ASSERT_TRUE(controller->IsInterReadyByConditions("win"));
    GetParam().arrange(*controller, *disable);
    EXPECT_FALSE(controller->IsInterReadyByConditions("win"));
    std::vector<bool> closes;
    EXPECT_FALSE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(platform->Count("ShowInterstitial"), 0);
}

// Each case breaks one condition right after StartAds, with no time passed. The 60-second interval
// refuses "win" because, without an earlier show, it counts from the session's start. The
// shared-timer case restarts the timer through "lose": neither placement has an interval of its
// own, so "win" is held back too.
INSTANTIATE_TEST_SUITE_P(
    Steps, InterstitialConditionTest,
    ::testing::Values(
        ConditionCase{"ads_switched_off", [](auto& c, auto&) { c.OnAdsChanged(false); }},
        ConditionCase{"disabled_for_a_time", [](auto&, auto& d) { d.Set(true); }},
        ConditionCase{"start_check",
                      [](auto& c, auto&) { c.SetCustomStartInterCheckGetter([] { return false; }); }},
        ConditionCase{"placement_off",
                      [](auto& c, auto&) { c.SetCustomInterstitialPlaceActive("win", false); }},
        ConditionCase{"delay_on_start", [](auto& c, auto&) { c.SetCustomInterDelayOnStart(10); }},
        ConditionCase{"own_interval_from_session_start",
                      [](auto& c, auto&) { c.SetCustomInterstitialDelays("win", 60); }},
        ConditionCase{"shared_timer", [](auto& c, auto&) { c.ChangeLastInterstitialTime("lose"); }},
        ConditionCase{"after_rewarded",
                      [](auto& c, auto&) {
                          // Both calls are needed: the delay is 0 by default, and the last
                          // rewarded time starts at the minimum date, which lies too far back to
                          // hold anything up.
                          c.SetAfterRewardInterDelay(10);
                          c.ChangeLastRewardedTime();
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// StartAds is left out, so IsInterEnabled is false. The caller is still answered, but no analytics
// event is sent, unlike a refusal for an ad that is not loaded.
TEST_F(AdsDefaultControllerTest, NotInitialisedRefusesEveryInterstitial) {
    std::vector<bool> closes;
    EXPECT_FALSE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_TRUE(AdStates("ads_interstitial_potential").empty());
}

TEST_F(AdsDefaultControllerTest, PlacementsShareTheDefaultTimerUnlessTheyHaveTheirOwnOrAMappedOne) {
    StartAds();
    // Negative delays are clamped to 0, so the interval can never lie in the future.
    controller->SetDefaultInterstitialDelay(-5);
    EXPECT_EQ(controller->GetPlacementDelay("win"), 0);
    controller->SetDefaultInterstitialDelay(30);
    controller->SetCustomInterstitialDelays("quiz_start", 20);
    controller->SetCustomInterstitialDelays("quiz_completed", 20);
    controller->SetTimerPlacementNameForCustomPlacement("quiz_completed", "quiz_start");
    // 25 seconds exceed the 20-second own intervals, so "quiz_start" may show for the first time.
    Wait(25);  // the own intervals count from the session's start

    ASSERT_TRUE(controller->ShowInterstitial("quiz_start", nullptr, false));
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    // "quiz_start" restarted its own timer, which "quiz_completed" is mapped to. The shared timer
    // is untouched, so "win" may show at once.
    EXPECT_TRUE(controller->IsInterReadyByConditions("win")) << "the default timer did not start";
    EXPECT_FALSE(controller->IsInterReadyByConditions("quiz_completed")) << "mapped onto quiz_start's timer";

    ASSERT_TRUE(controller->ShowInterstitial("win", nullptr, false));
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    EXPECT_FALSE(controller->IsInterReadyByConditions("game_lose")) << "shares the default timer \"\"";
    // 21 seconds after both shows the 20-second interval is over, while the shared 30-second one
    // is not. The further 10 seconds make 31 and free "game_lose" as well.
    Wait(21);
    EXPECT_TRUE(controller->IsInterReadyByConditions("quiz_completed"));
    EXPECT_FALSE(controller->IsInterReadyByConditions("game_lose"));
    Wait(10);
    EXPECT_TRUE(controller->IsInterReadyByConditions("game_lose"));
}

TEST_F(AdsDefaultControllerTest, AnUnknownPlacementTakesTheDefaultIntervalAndTheSharedTimer) {
    StartAds();
    ASSERT_TRUE(controller->ShowInterstitial("no_such_place", nullptr, false));
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    EXPECT_FALSE(controller->IsInterReadyByConditions("win"));
    // Exactly 30 seconds, the default interval, are enough: the limit itself counts as passed.
    Wait(30);
    EXPECT_TRUE(controller->IsInterReadyByConditions("no_such_place"));
}

TEST_F(AdsDefaultControllerTest, ASwitchedOffPlacementStillShowsThroughTheStaticPath) {
    StartAds();
    controller->SetCustomInterstitialPlaceActive("main", false);
    // The normal path is closed by the switch, and the static path does not yet list "main", so
    // both refuse.
    EXPECT_FALSE(controller->ShowInterstitial("main", nullptr, false)) << "static path off for main";
    controller->SetStaticInterstitialEnabled(true, {{"main", 40}});
    // 41 seconds exceed the 40-second static interval. Without the wait the static path would
    // refuse as well.
    Wait(41);  // the static interval counts from the session's start
    EXPECT_TRUE(controller->ShowInterstitial("main", nullptr, false));
    EXPECT_EQ(platform->calls.back(), "ShowStaticInterstitial:main");
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    // The show restarted the static timer, so the 40 seconds begin again. "win" fails for another
    // reason: it is not in the static list at all.
    EXPECT_FALSE(controller->IsStaticInterReadyByConditions("main"));
    EXPECT_FALSE(controller->ShowStaticInterstitial("win", nullptr, false)) << "not on the static path";
}

TEST_F(AdsDefaultControllerTest, ThePlatformNotReadyIsReportedByConnection) {
    StartAds();
    // The conditions hold but the platform has no ad. The caller hears false both times; only the
    // analytics state tells a missing ad from a missing connection.
    platform->interstitialReady = false;
    std::vector<bool> closes;
    controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false);
    SetOnline(false);
    controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false);
    EXPECT_EQ(closes, (std::vector<bool>{false, false}));
    EXPECT_EQ(AdStates("ads_interstitial_potential"),
              (std::vector<std::string>{"not_loaded", "no_internet"}));
}

TEST_F(AdsDefaultControllerTest, AShownInterstitialAnswersTrueOnceWhenItCloses) {
    StartAds();
    std::vector<std::string> events;
    controller->OnBeforeInterstitialShow().Add([&] { events.push_back("before"); });
    controller->OnAfterInterstitialShow().Add([&] { events.push_back("after"); });
    std::vector<bool> closes;
    ASSERT_TRUE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    EXPECT_TRUE(controller->IsHideApplicationByAds());
    // The refused second request gets its own false at once and leaves the first request's
    // callback waiting for the close.
    EXPECT_FALSE(controller->ShowInterstitial(
        "lose", [&](bool shown) { closes.push_back(shown); }, false))
        << "one show at a time";
    EXPECT_EQ(closes, std::vector<bool>{false});
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    // Three seconds outlast the 2-second watchdog. If it were still running, it would add another
    // answer to the list.
    Wait(3);  // the watchdog was removed
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after"}));
    EXPECT_FALSE(controller->IsHideApplicationByAds());
}

TEST_F(AdsDefaultControllerTest, TheWatchdogAbandonsAShowThePlatformNeverReports) {
    StartAds();
    std::vector<bool> closes;
    ASSERT_TRUE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    // 1.9 seconds stay just below the 2-second limit, and the further 0.2 make 2.1, just above it.
    Wait(1.9);
    EXPECT_TRUE(closes.empty());
    Wait(0.2);
    EXPECT_EQ(closes, std::vector<bool>{false});
    // The request was abandoned, so a close that arrives now must neither call the callback again
    // nor block the next show.
    ASSERT_TRUE(platform->CloseInterstitialUnshown());  // a late close
    EXPECT_EQ(closes, std::vector<bool>{false}) << "the caller hears nothing more";
    EXPECT_TRUE(controller->ShowInterstitial("lose", nullptr, false)) << "a new show may start";
}

TEST_F(AdsDefaultControllerTest, ACloseWithoutAShownEventIsADisplayFailure) {
    StartAds();
    std::vector<bool> closes;
    ASSERT_TRUE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    // Closes the ad with no impression or shown event before it. This comes ahead of the watchdog,
    // so the close itself has to give the false.
    ASSERT_TRUE(platform->CloseInterstitialUnshown());
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_FALSE(controller->IsHideApplicationByAds());
    // After a real show "lose" would wait 30 seconds on the shared timer. Being ready at once
    // proves that a failed display does not cost the placement its turn.
    EXPECT_TRUE(controller->IsInterReadyByConditions("lose")) << "no timer restarted";
}

TEST_F(AdsDefaultControllerTest, ThePopupHoldsTheShowUntilItCloses) {
    struct Popup : IAdsInterstitialPopup {
        engine::Event<>& OnClosed() override { return closed; }
        engine::Event<> closed;
    };
    auto popup = std::make_shared<Popup>();
    // The getter returns the same object each time, so the test can raise its closed event by
    // hand.
    controller->SetBeforeInterPopupShower([popup] { return popup; });
    StartAds();
    std::vector<bool> closes;
    ASSERT_TRUE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, true));
    EXPECT_EQ(platform->Count("ShowInterstitial"), 0);
    EXPECT_FALSE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, true));
    EXPECT_EQ(closes, std::vector<bool>{false}) << "a second request while the pop-up waits";
    popup->closed.Invoke();
    // The second closed event must not start a second show, hence the count of 1 below.
    popup->closed.Invoke();
    EXPECT_EQ(platform->Count("ShowInterstitial"), 1);
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    EXPECT_EQ(closes, (std::vector<bool>{false, true}));
}

TEST_F(AdsDefaultControllerTest, AConsentGateThatRefusesTakesOverTheCallback) {
    StartAds();
    std::function<void(bool)> taken;
    controller->SetCheckGoogleConsent([&](std::function<void(bool)> callback) {
        taken = std::move(callback);
        // False stops the show, and the callback has moved into taken. The controller must
        // therefore stay silent, which the empty list shows, until the gate's owner answers.
        return false;
    });
    std::vector<bool> closes;
    EXPECT_FALSE(controller->ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    EXPECT_TRUE(closes.empty());
    ASSERT_TRUE(taken);
    taken(false);
    // The callback passed to the gate lets one answer through, so this second one is dropped.
    taken(true);
    EXPECT_EQ(closes, std::vector<bool>{false}) << "once only";

    std::vector<RewardResult> results;
    controller->ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    controller->ShowRewardedOrInter("hint", [&](RewardResult result) { results.push_back(result); });
    // The gate still refuses, yet rewarded requests do not wait for it: both are answered with
    // DisabledVideo straight away.
    EXPECT_EQ(results, std::vector<RewardResult>(2, RewardResult::DisabledVideo));
}

// --- Rewarded advertisements ---

TEST_F(AdsDefaultControllerTest, RewardedResults) {
    std::vector<RewardResult> results;
    auto record = [&](RewardResult result) { results.push_back(result); };
    controller->ShowRewarded("shop_hint", record);
    EXPECT_EQ(results.back(), RewardResult::DisabledVideo) << "not initialised";
    // As with interstitials, a request before initialisation sends no analytics event.
    EXPECT_TRUE(AdStates("ads_rewarded_potential").empty());

    StartAds();
    SetOnline(false);
    controller->ShowRewarded("shop_hint", record);
    // The platform still has a rewarded ad here, so the missing connection alone decides this
    // result.
    EXPECT_EQ(results.back(), RewardResult::NoInternet);
    SetOnline(true);
    platform->rewardedReady = false;
    controller->ShowRewarded("shop_hint", record);
    EXPECT_EQ(results.back(), RewardResult::NotReady);
    EXPECT_EQ(AdStates("ads_rewarded_potential"), (std::vector<std::string>{"no_internet", "not_loaded"}));

    platform->rewardedReady = true;
    std::vector<std::string> events;
    controller->OnRewardedReward().Add([&] { events.push_back("reward"); });
    controller->OnAfterRewardShow().Add([&] { events.push_back("after"); });
    controller->ShowRewarded("shop_hint", [&](RewardResult result) {
        events.push_back("result");
        results.push_back(result);
    });
    EXPECT_TRUE(controller->IsHideApplicationByAds());
    ASSERT_TRUE(platform->PlayAndCloseRewarded(true));
    EXPECT_EQ(results.back(), RewardResult::Finished);
    // The order matters to listeners: the reward comes first, then the end of the show, and the
    // caller's result last.
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "after", "result"}));
    EXPECT_FALSE(controller->IsHideApplicationByAds());

    controller->ShowRewarded("shop_hint", record);
    ASSERT_TRUE(platform->PlayAndCloseRewarded(false));
    EXPECT_EQ(results.back(), RewardResult::Canceled);
    // The five are DisabledVideo, NoInternet, NotReady, Finished and Canceled, one for each
    // request.
    EXPECT_EQ(results.size(), 5u) << "each callback exactly once";
}

TEST_F(AdsDefaultControllerTest, ARewardedAdThatNeverShowsIsNotReadyAndLeavesTheInterstitialsFree) {
    StartAds();
    controller->SetAfterRewardInterDelay(10);
    std::vector<RewardResult> results;
    std::vector<std::string> events;
    controller->OnBeforeRewardShow().Add([&] { events.push_back("before"); });
    controller->OnAfterRewardShow().Add([&] { events.push_back("after"); });
    controller->ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    // An ad that was accepted but closed unseen, and one that the platform turns down below, must
    // end alike: NotReady, with a before and an after event each time.
    ASSERT_TRUE(platform->CloseRewardedUnshown());

    platform->rewardedShowAccepted = false;
    controller->ShowRewarded("shop_hint", [&](RewardResult result) { results.push_back(result); });
    EXPECT_EQ(results, std::vector<RewardResult>(2, RewardResult::NotReady));
    EXPECT_EQ(events, (std::vector<std::string>{"before", "after", "before", "after"}));
    EXPECT_FALSE(controller->IsHideApplicationByAds());
    // With a 10-second delay set, a recorded rewarded time would refuse "win" here.
    EXPECT_TRUE(controller->IsInterReadyByConditions("win")) << "no after-rewarded time was set";
}

TEST_F(AdsDefaultControllerTest, TheBetterPriceChoosesTheAdAndAShownInterstitialCountsAsARewardedAd) {
    StartAds();
    controller->SetAfterRewardInterDelay(10);
    std::vector<RewardResult> results;
    auto record = [&](RewardResult result) { results.push_back(result); };

    controller->ShowRewardedOrInter("hint", record);  // equal prices: the rewarded ad first
    EXPECT_EQ(platform->calls.back(), "ShowRewardedVideo:hint");
    ASSERT_TRUE(platform->PlayAndCloseRewarded(true));
    EXPECT_EQ(AdStates("ads_rewarded_replacement").size(), 0u);
    // Outlasts the 10-second delay that the rewarded ad started, so the next request is free to
    // choose the interstitial.
    Wait(11);

    // 2 against 1 makes the interstitial the better offer, although the rewarded ad is ready too.
    platform->interstitialPrice = 2;
    platform->rewardedPrice = 1;
    controller->ShowRewardedOrInter("hint", record);
    EXPECT_EQ(platform->calls.back(), "ShowInterstitial:hint");
    ASSERT_TRUE(platform->PlayAndCloseInterstitial());
    EXPECT_EQ(results, std::vector<RewardResult>(2, RewardResult::Finished));
    EXPECT_FALSE(controller->IsInterReadyByConditions("win")) << "the after-rewarded delay";
    // 11 seconds are past the 10-second delay but short of the 30-second interval. "win" would
    // still be refused if the interstitial had restarted the shared timer.
    Wait(11);
    EXPECT_TRUE(controller->IsInterReadyByConditions("win")) << "the interstitial timer was not restarted";
}

TEST_F(AdsDefaultControllerTest, TheFallbackOrderAndTheCustomConditions) {
    StartAds();
    std::vector<RewardResult> results;
    auto record = [&](RewardResult result) { results.push_back(result); };
    platform->rewardedReady = false;
    controller->ShowRewardedOrInter("hint", record);
    EXPECT_EQ(platform->calls.back(), "ShowInterstitial:hint")
        << "the interstitial in place of the rewarded ad";
    // The replacement ad was never seen, so the caller gets NotReady and no reward.
    ASSERT_TRUE(platform->CloseInterstitialUnshown());
    EXPECT_EQ(results.back(), RewardResult::NotReady);

    // With the rewarded ad still not ready and interstitials now ruled out, no ad is left to show.
    controller->SetCustomRewardOrInterCondition([] {
        return std::map<AdType, bool>{{AdType::Interstitial, false}};
    });
    controller->ShowRewardedOrInter("hint", record);
    EXPECT_EQ(results.back(), RewardResult::NoRewardNoInter);
    SetOnline(false);
    controller->ShowRewardedOrInter("hint", record);
    // The missing connection takes precedence over NoRewardNoInter, though both apply.
    EXPECT_EQ(results.back(), RewardResult::NoInternet);
    EXPECT_EQ(results.size(), 3u);
    // The one show is the first request's; the other two were answered without reaching the
    // platform.
    EXPECT_EQ(platform->Count("ShowInterstitial"), 1);
}

// --- The banner ---

struct BannerCase {
    const char* name;
    // Receives the disable switch as well, so that a case can hide the banner without calling the
    // controller.
    std::function<void(AdsDefaultController&, testing::ScriptedAdsDisableService&)> hide;
};

class BannerConditionTest : public AdsDefaultControllerTest,
                            public ::testing::WithParamInterface<BannerCase> {};

// The banner is shown first, so the single HideBanner comes from the case alone. The
// "disabled_for_a_time" case calls no controller method: the banner goes because Initialize
// subscribed UpdateBanner to the switch.
TEST_P(BannerConditionTest, EachConditionHidesAVisibleBanner) {
    StartAds();
    controller->SetBannerActive(true);
    controller->SetReadyToShowBanner(true);
    ASSERT_EQ(platform->Count("ShowBanner"), 1);
    GetParam().hide(*controller, *disable);
    EXPECT_FALSE(controller->IsBannerVisible());
    EXPECT_EQ(platform->Count("HideBanner"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, BannerConditionTest,
    ::testing::Values(
        BannerCase{"inactive", [](auto& c, auto&) { c.SetBannerActive(false); }},
        BannerCase{"windows",
                   [](auto& c, auto&) {
                       // The banner may show while windows are hidden, so false takes it away. The
                       // repeated call changes nothing and must not hide it a second time.
                       c.SetWindowsHidden(false);
                       c.SetWindowsHidden(false);
                   }},
        BannerCase{"ads_off", [](auto& c, auto&) { c.OnAdsChanged(false); }},
        BannerCase{"not_ready", [](auto& c, auto&) { c.SetReadyToShowBanner(false); }},
        BannerCase{"full_screen_ad", [](auto& c, auto&) { c.SetBannerHiddenCauseFullScreenAds(true); }},
        BannerCase{"disabled_for_a_time", [](auto&, auto& d) { d.Set(true); }},
        BannerCase{"custom", [](auto& c, auto&) { c.SetCustomEnableBanner([] { return false; }); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsDefaultControllerTest, TheBannerWaitsForInitialisationAndHasTheCanvasHeight) {
    // Both wishes are stored while the networks are not ready and take effect in StartAds, without
    // being repeated.
    controller->SetBannerActive(true);
    controller->SetReadyToShowBanner(true);
    EXPECT_EQ(platform->Count("ShowBanner"), 0);
    StartAds();
    EXPECT_EQ(platform->Count("ShowBanner"), 1);
    app->GetPlatform().screen.height = 2400;
    // The height is in canvas units: 120 of 1920 is the same share as 150 of the screen's 2400
    // pixels. With ads switched off it drops to 0.
    EXPECT_FLOAT_EQ(controller->GetBannerHeight(1920), 120);
    controller->OnAdsChanged(false);
    EXPECT_FLOAT_EQ(controller->GetBannerHeight(1920), 0);
    controller->SetBannerBackground({0.25f, 0.5f, 0.75f, 1});
    EXPECT_EQ(platform->background.ToEngineColor(), (engine::Color{0.25f, 0.5f, 0.75f, 1}));
}

TEST_F(AdsDefaultControllerTest, NegativeExpiryTimesMeanNoneAndDropTheirTimerSubscription) {
    // Subscribes under the expiry name beforehand, so that the removal can be seen. The far date
    // keeps the callback from running during the test.
    MainTimer::Subscribe(
        AdsDefaultController::INTERSTITIAL_EXPIRE_CALLBACK, [] {}, engine::DateTime::MaxValue);
    // -7 is stored as -1 and is not passed to the platform, while the 600 below is forwarded at
    // once, even though Initialize has not run.
    controller->SetExpireInterstitialTime(-7);
    EXPECT_EQ(controller->InterstitialExpireTime(), -1);
    EXPECT_FALSE(MainTimer::ExistSubscription(AdsDefaultController::INTERSTITIAL_EXPIRE_CALLBACK));
    controller->SetExpireRewardTime(600);
    EXPECT_EQ(platform->calls.back(), "SetRewardedExpirationTime:600");
    EXPECT_EQ(platform->Count("SetInterstitialExpirationTime"), 0);
}

TEST_F(AdsDefaultControllerTest, WithoutAnAdPlatformNothingInitialisesAndEveryRequestIsAnsweredAtOnce) {
    // Built without Inject, so it keeps the no-ads collaborators and has no hub subscription.
    // OnInited cannot reach it, ActivateAds returns early, and both requests are answered before
    // their calls return.
    AdsDefaultController none;
    none.Initialize();
    none.InternalInitialize();
    none.ActivateAds();
    std::vector<bool> closes;
    std::vector<RewardResult> results;
    EXPECT_FALSE(none.ShowInterstitial(
        "win", [&](bool shown) { closes.push_back(shown); }, false));
    none.ShowRewardedOrInter("hint", [&](RewardResult result) { results.push_back(result); });
    EXPECT_EQ(closes, std::vector<bool>{false});
    EXPECT_EQ(results, std::vector<RewardResult>{RewardResult::DisabledVideo});
    EXPECT_FLOAT_EQ(none.GetBannerHeight(1000), 0);
}

}  // namespace
}  // namespace Orvanta::Ads

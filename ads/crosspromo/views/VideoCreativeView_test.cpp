/*
 * Drives the video creative view and the pop-up creative view through simulated frames and checks
 * what they show, which events they raise and which links and requests go out. The fixture sets up
 * remote settings, a 12-second video and cached creative files. Open then makes a view whose
 * events go to one list, while Press and Seconds stand for the user's taps and the clock. Three
 * times matter: the video ends at 12 seconds, the rewarded countdown runs for 30, and the
 * interstitial's close button comes just after 3.
 */
#include "ads/crosspromo/views/VideoCreativeView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ads/AdsRemoteInfo.h"
#include "ads/crosspromo/testing/CrossPromoServiceFixture.h"
#include "ads/crosspromo/views/CreativeViewTemplates.h"
#include "ads/crosspromo/views/PopupCreativeView.h"
#include "data/providers/DM.h"
#include "engine/platform/testing/RecordingPlatformServices.h"
#include "engine/resources/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::CrossPromo {
namespace {

// The events list belongs to the fixture, so a test that opens several views clears it between
// them. Otherwise a StepUntil that waits for a non-empty list would return at once on an earlier
// view's event.
class CreativeViewTest : public Testing::CrossPromoServiceFixture {
  protected:
    CreativeViewTest() {
        // The service is given no values, so the defaults registered next stay in force. Waiting
        // for the activation below keeps the fetch from finishing in the middle of a test.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues({});
        RemoteConfig::RemoteConfigManager::RegisterValues(Ads::AdsRemoteInfo::Defaults());
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfig::RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
        app->GetPlatform().urlOpener = opener;
        engine::video::VideoPlayerControl::Current().DurationSeconds = 12;
        creative.Key = 5;
        creative.Type = static_cast<std::int32_t>(CreativeType::Video);
        creative.Title = "Word Sea";
        creative.Text = "Sail through letters";
        creative.InstallButtonText = "Install";
        creative.Link = "https://store.example/wordsea";
        creative.Video = "v5";
        creative.Image = "i5";
        // The video is looked up under its key plus ".mov", the image under its bare key. Without
        // the video file the view ends with "no file".
        Cache("v5.mov");
        Cache("i5");
    }
    void Cache(const std::string& name) { Cache(name, "stand-in " + name); }
    void Cache(const std::string& name, const std::string& bytes) {
        const auto folder = std::filesystem::path(Core::DataManager::DM::PersistentPath()) / "LocalContainer";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / name) << bytes;
    }
    // Subscribes before Initialize, so that no event raised during it is missed. The task is not
    // awaited: the returned view may still be loading, and a test steps frames until the first
    // event.
    VideoCreativeView& Open(ViewMode mode) {
        VideoCreativeView& view =
            InstantiateView(*engine::Resources::Load<VideoCreativeView>("VideoCreativeView"));
        view.OnAppear().Add([this] { events.push_back("appear"); });
        view.OnFailToPlay().Add([this](const std::string& message) { events.push_back("fail: " + message); });
        view.OnClick().Add([this] { events.push_back("click"); });
        view.OnGetReward().Add([this] { events.push_back("reward"); });
        view.OnClose().Add([this] { events.push_back("close"); });
        view.Initialize(creative, mode, ColorScheme::Light).Forget();
        return view;
    }
    // Presses a button the way a tap does: only while it can be pressed.
    static bool Press(engine::ui::Button& button) {
        // Returning false instead of invoking lets a test assert that a button cannot be pressed
        // yet; a direct Invoke would bypass that state.
        if (!button.IsActiveAndEnabled() || !button.IsInteractable())
            return false;
        button.OnClick().Invoke();
        return true;
    }
    // Adding 0.5 rounds to the nearest tenth before the cast truncates: 3.2f gives 32 steps of 0.1
    // seconds even if the product falls just below 32.
    void Seconds(float seconds) { Steps(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    std::shared_ptr<engine::RecordingUrlOpener> opener = std::make_shared<engine::RecordingUrlOpener>();
    CreativeData creative;
    std::vector<std::string> events;
};

TEST_F(CreativeViewTest, TheCountdownLabelAndTheRewardedProgressBar) {
    VideoCreativeView& view = Open(ViewMode::RewardedVideo);
    EXPECT_EQ(view._timerLabel->GetText(), "30 sec");
    StepUntil([&] { return !events.empty(); });
    EXPECT_EQ(events, std::vector<std::string>{"appear"});
    EXPECT_TRUE(view._progressBarGO->GetGameObject().ActiveSelf());
    const float left = view.RemainingSeconds();
    // One frame of just the length that leaves 29.9 seconds: the label drops the fraction and
    // reads 29, not 30.
    Steps(1, left - 29.9f);
    EXPECT_EQ(view._timerLabel->GetText(), "29 sec");
    Seconds(15);
    // About 14.9 seconds are left here, so the bar stands at (30 - 14.9) / 30 = 0.503, inside the
    // 0.02 allowed around one half.
    EXPECT_NEAR(view._progressBar->AnchorMax().x, (30 - view.RemainingSeconds()) / 30, 0.01);
    EXPECT_NEAR(view._progressBar->AnchorMax().x, 0.5, 0.02);
    Seconds(15);
    EXPECT_TRUE(view.IsFinished());
    EXPECT_FALSE(view._progressBarGO->GetGameObject().ActiveSelf());
    EXPECT_EQ(std::count(events.begin(), events.end(), "reward"), 1);
    EXPECT_TRUE(view.IsEndCardShown()) << "the video of 12 seconds ended long before";
}

TEST_F(CreativeViewTest, TheCloseButtonComesAfterTheRemoteTimeoutAndItsFade) {
    VideoCreativeView& view = Open(ViewMode::Interstitial);
    EXPECT_FALSE(view._progressBarGO->GetGameObject().ActiveSelf());
    // After 3.0 seconds the button still refuses a press and is fully transparent. It is opaque
    // 0.11 seconds later, so the whole fade fits in that short span.
    Seconds(3.0f);
    EXPECT_FALSE(Press(*view._videoCloseButton));
    EXPECT_EQ(view._videoCloseButtonCanvas->Alpha(), 0);
    Seconds(0.1f);
    Step(0.01f);
    EXPECT_EQ(view._videoCloseButtonCanvas->Alpha(), 1);
    // The interstitial's first press before the end shows the end card, the second closes.
    ASSERT_TRUE(Press(*view._videoCloseButton));
    EXPECT_TRUE(view.IsEndCardShown());
    EXPECT_TRUE(view.IsFinished());
    EXPECT_TRUE(std::find(events.begin(), events.end(), "close") == events.end());
    ASSERT_TRUE(Press(*view._videoCloseButton));
    EXPECT_EQ(events.back(), "close");
}

TEST_F(CreativeViewTest, AnInterstitialWhoseVideoEndedBeforeTheCountdownClosesOnTheFirstPress) {
    VideoCreativeView& view = Open(ViewMode::Interstitial);
    // 13 seconds lie after the end of the video but before the end of the countdown. The end card
    // is already up, so the first press has nothing left to skip and closes the view.
    Seconds(13);
    ASSERT_TRUE(view.IsEndCardShown()) << "the 12-second video has ended";
    ASSERT_FALSE(view.IsFinished()) << "the countdown still runs";
    ASSERT_TRUE(Press(*view._videoCloseButton));
    EXPECT_EQ(events.back(), "close");
}

TEST_F(CreativeViewTest, StopWatchingPausesTheCountdownAndClosingThereGivesNoReward) {
    VideoCreativeView& view = Open(ViewMode::RewardedVideo);
    Seconds(5);
    ASSERT_TRUE(Press(*view._videoCloseButton));
    EXPECT_TRUE(view.IsStopWatchingShown());
    const float left = view.RemainingSeconds();
    Seconds(10);
    // Exact equality holds only if no frame takes anything from the countdown while the pop-up is
    // up.
    EXPECT_EQ(view.RemainingSeconds(), left);
    // A return from the background must not lift the pause that the pop-up set, or the countdown
    // would run on behind it towards the reward.
    view.OnApplicationPause(true);
    view.OnApplicationPause(false);
    EXPECT_TRUE(view.IsPaused()) << "the pop-up keeps the pause";

    ASSERT_TRUE(Press(*view._stopWatchingPopupContinueButton));
    EXPECT_FALSE(view.IsStopWatchingShown());
    Seconds(1);
    EXPECT_LT(view.RemainingSeconds(), left);
    // This press brings the pop-up back, and the pop-up's own close button then ends the view,
    // about 6 seconds into the countdown and so without a reward.
    ASSERT_TRUE(Press(*view._videoCloseButton));
    ASSERT_TRUE(Press(*view._stopWatchingPopupCloseButton));
    EXPECT_EQ(events.back(), "close");
    EXPECT_TRUE(std::find(events.begin(), events.end(), "reward") == events.end());
}

TEST_F(CreativeViewTest, AnApplicationPauseStopsTheCountdownUntilItResumes) {
    VideoCreativeView& view = Open(ViewMode::Interstitial);
    Seconds(2);
    view.OnApplicationPause(true);
    const float left = view.RemainingSeconds();
    Seconds(5);
    EXPECT_EQ(view.RemainingSeconds(), left);
    view.OnApplicationPause(false);
    // One second of frames after the resume takes one second off; the five spent paused are not
    // made up later.
    Seconds(1);
    EXPECT_NEAR(view.RemainingSeconds(), left - 1, 0.01);
}

TEST_F(CreativeViewTest, AVideoThatCannotPlayEndsTheViewOnceWithItsFailure) {
    struct Case {
        const char* name;
        std::string video;
        const char* failure;
    };
    // A file without bytes is found in the cache, so this case passes the lookup and fails in the
    // player instead.
    Cache("empty.mov", "");
    for (const Case& c : {Case{"a missing file", "not-cached", "fail: no file"},
                          Case{"the player's error", "empty", "fail: the file is empty: "}}) {
        for (const ViewMode mode : {ViewMode::Interstitial, ViewMode::RewardedVideo}) {
            SCOPED_TRACE(std::string(c.name) +
                         (mode == ViewMode::Interstitial ? ", interstitial" : ", rewarded"));
            events.clear();
            creative.Video = c.video;
            // A Ref can still be tested after the view is destroyed, as the check below does; a
            // plain reference could not.
            const engine::Ref<VideoCreativeView> view = &Open(mode);
            StepUntil([&] { return !events.empty(); });
            Step();
            ASSERT_EQ(events.size(), 1u);
            // Compares only the start of the message, so the player may add its own detail after
            // the text.
            EXPECT_EQ(events.front().rfind(c.failure, 0), 0u) << events.front();
            EXPECT_FALSE(view) << "no end card stays up for a second close";
            // 31 seconds outlast both the 12-second video and the 30-second countdown, so an event
            // still pending would show up here.
            Seconds(31);
            EXPECT_EQ(events.size(), 1u) << "no impression, close or reward after the failure";
        }
    }
    EXPECT_EQ(api.RequestCount("POST", Api("/metrics/show")), 0);
}

TEST_F(CreativeViewTest, InstallButtonsReportAClickAndOpenOnlyHttpsOrStoreLinks) {
    struct Case {
        std::string link;
        bool opened;
    };
    for (const Case& c : {Case{"https://store.example/wordsea", true},
                          Case{"market://details?id=com.a", true}, Case{"http://store.example/plain", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}}) {
        SCOPED_TRACE(c.link);
        creative.Link = c.link;
        VideoCreativeView& view = Open(ViewMode::Interstitial);
        StepUntil([&] { return !events.empty(); });
        // The opener keeps the links of earlier cases, so the counts before and after the press
        // are compared.
        const auto before = opener->Opened().size();
        ASSERT_TRUE(Press(*view._getButtonVideo));
        EXPECT_EQ(events.back(), "click");
        EXPECT_EQ(opener->Opened().size(), before + (c.opened ? 1 : 0));
        events.clear();
    }
    // Each of the five cases sends a click request, also the three whose link was not opened.
    // Frames are stepped until the fifth has arrived.
    StepUntil([&] { return api.RequestCount("POST", Api("/metrics/click")) == 5; });
}

TEST_F(CreativeViewTest, AViewMadeAfterAnotherClosedStillLoadsItsCreative) {
    // The second round opens a view after the first has closed; its "appear" shows that closing
    // took away nothing the next view needs.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        events.clear();
        VideoCreativeView& view = Open(ViewMode::Interstitial);
        StepUntil([&] { return !events.empty(); });
        EXPECT_EQ(events, std::vector<std::string>{"appear"});
        Seconds(3.2f);
        ASSERT_TRUE(Press(*view._videoCloseButton));
        ASSERT_TRUE(Press(*view._videoCloseButton));
        Step();
    }
}

TEST_F(CreativeViewTest, ThePopUpShowsTheCreativeAndClosesOnItsButton) {
    creative.Type = static_cast<std::int32_t>(CreativeType::Simple);
    creative.CloseButtonText = "Later";
    PopupCreativeView& view =
        InstantiateView(*engine::Resources::Load<PopupCreativeView>("PopupCreativeView"));
    // This view is not made through Open, so local counters take the place of the events list.
    int appeared = 0;
    int closed = 0;
    view.OnAppear().Add([&] { ++appeared; });
    view.OnClose().Add([&] { ++closed; });
    view.Initialize(creative, ColorScheme::Dark).Forget();
    StepUntil([&] { return appeared == 1; });
    EXPECT_EQ(view._title->GetText(), "Word Sea");
    EXPECT_EQ(view._cancelButtonText->GetText(), "Later");
    ASSERT_TRUE(Press(*view._getButton));
    EXPECT_EQ(opener->Opened(), std::vector<std::string>{"https://store.example/wordsea"});
    ASSERT_TRUE(Press(*view._cancelButton));
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Orvanta::CrossPromo

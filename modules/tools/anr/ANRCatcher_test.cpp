/*
 * Drives the watchdog through its start-up stage, then raises session, window and advertisement
 * events and reads back what reached the plug-in's control object. That object is the shared point
 * of the tests: it shows how the plug-in was made and which parameters it holds, and it can be
 * told to fail calls. The fixture builds the windows and the watchdog first; each test then
 * decides when Start runs, because what is open or failing at that moment is part of what is
 * tested.
 */
#include "modules/tools/anr/ANRCatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/SessionManager.h"
#include "engine/log/Log.h"
#include "modules/tools/anr/ANRCatcherInitializingStage.h"
#include "sdks/plugins/Activity.h"
#include "sdks/plugins/anr/ANRPluginControl.h"
#include "ui/windows/testing/WindowsFixture.h"

namespace Orvanta::Tools::ANRCatcher {
namespace {

using sdks::plugins::ANRPluginControl;
using UI::WindowLayersEnum;
using Params = std::map<std::string, std::string, std::less<>>;

// Empty types are enough here: the window manager is asked for a window by its type, and the
// expected names come from the strings given to AddWindow.
class GameScreen : public UI::BaseWindow {};
class PausePopup : public UI::BaseWindow {};
class Toast : public UI::BaseWindow {};
class LoadingSplash : public UI::BaseWindow {};

// A window manager with a window in each layer, the watchdog over it and a scripted ads controller, started
// by its stage.
class ANRCatcherTest : public UI::testing::WindowsFixture {
  protected:
    ANRCatcherTest() {
        AddWindow<GameScreen>("GameScreen", WindowLayersEnum::Fullscreen);
        AddWindow<PausePopup>("PausePopup", WindowLayersEnum::Popup);
        AddWindow<Toast>("Toast", WindowLayersEnum::Popover);
        AddWindow<LoadingSplash>("LoadingSplash", WindowLayersEnum::Splash);
    }
    // Dispose comes first, so that the watchdog gives up its subscriptions while the window
    // manager of the base fixture still exists.
    void TearDown() override {
        catcher->Dispose();
        WindowsFixture::TearDown();
    }

    // Runs the watchdog's start-up stage, which always completes.
    void Start() {
        Loading::ANRCatcherInitializingStage stage(catcher);
        EXPECT_EQ(stage.Priority(), 1300);
        // Holds without running a single frame, because the stage never suspends.
        EXPECT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
    }
    // Lets window animations end.
    void Settle() { Steps(60); }
    static const Params& Sent() { return ANRPluginControl::Current().Params(); }
    // A key that was never sent makes at() throw, which fails the test instead of passing as an
    // empty name.
    static std::string LastWindow() { return Sent().at("last_window"); }

    std::shared_ptr<Ads::testing::ScriptedAdsController> adsController =
        std::make_shared<Ads::testing::ScriptedAdsController>();
    // The aliasing constructor with an empty owner gives a pointer that owns nothing: the fixture
    // stays the owner of the manager, and the watchdog cannot delete it. This member must stay
    // below adsController, which its initializer reads.
    std::shared_ptr<ANRCatcher> catcher = std::make_shared<ANRCatcher>(
        std::shared_ptr<UI::WindowsManager>(std::shared_ptr<void>(), manager), adsController);
};

TEST_F(ANRCatcherTest, AtStartTheWatchdogHasTheSessionAndNoWindowAndNoAdvertisement) {
    Start();
    const ANRPluginControl& control = ANRPluginControl::Current();
    EXPECT_EQ(control.ConstructedWith(), sdks::plugins::CurrentActivity());
    EXPECT_TRUE(control.Started());
    // Comparing the whole map also proves that no other key was sent, "is_ads" among them.
    EXPECT_EQ(Sent(),
              (Params{{"last_window", ""}, {"session_id", Core::Tools::SessionManager::SessionID()}}));

    // The identifier is changed before the event is raised, since the handler sends whatever
    // identifier is current at that moment.
    Core::Tools::SessionManager::SetSessionID("next-session");
    Core::Tools::SessionManager::OnNewSession().Invoke();
    EXPECT_EQ(Sent().at("session_id"), "next-session");
}

TEST_F(ANRCatcherTest, TheLastWindowIsTheTopOfTheHighestLayerWithoutItsCloneSuffix) {
    // Opened before Start, so no window event can deliver this name; it has to be sent during the
    // start itself.
    manager->Open<LoadingSplash>();
    Settle();
    Start();
    // Makes sure that the object really carries the suffix; without it the next check would pass
    // even if nothing were removed.
    ASSERT_EQ(manager->TopWindow(WindowLayersEnum::Splash)->GetGameObject().Name(), "LoadingSplash(Clone)");
    EXPECT_EQ(LastWindow(), "LoadingSplash") << "the window already open at the start";

    struct Step {
        std::function<void(UI::WindowsManager&)> act;
        const char* lastWindow;
    };
    // The splash stays open beneath the others until the last step. Opening climbs from full
    // screen to pop-over, and closing walks back down the same way, so each close must bring up
    // the name of the next lower layer: Toast closed gives PausePopup, then GameScreen, then
    // LoadingSplash, then an empty text.
    const Step steps[] = {
        {[](UI::WindowsManager& m) { m.Open<GameScreen>(); }, "GameScreen"},
        {[](UI::WindowsManager& m) { m.Open<PausePopup>(); }, "PausePopup"},
        {[](UI::WindowsManager& m) { m.Open<Toast>(); }, "Toast"},
        {[](UI::WindowsManager& m) { m.Close<Toast>(); }, "PausePopup"},
        {[](UI::WindowsManager& m) { m.Close<PausePopup>(); }, "GameScreen"},
        {[](UI::WindowsManager& m) { m.Close<GameScreen>(); }, "LoadingSplash"},
        {[](UI::WindowsManager& m) { m.Close<LoadingSplash>(); }, ""},
    };
    for (const Step& step : steps) {
        step.act(*manager);
        Settle();
        EXPECT_EQ(LastWindow(), step.lastWindow);
    }
}

TEST_F(ANRCatcherTest, AFullScreenAdvertisementIsMarkedFromJustBeforeItShowsUntilItCloses) {
    Start();
    EXPECT_FALSE(Sent().contains("is_ads")) << "nothing before the first advertisement";
    struct Step {
        std::function<void()> event;
        const char* isAds;
    };
    // The expected value flips at every step, so an event that is not handled leaves the previous
    // value behind and fails its own step.
    const Step steps[] = {
        {[this] { adsController->OnBeforeInterstitialShow().Invoke(); }, "1"},
        {[this] { adsController->OnInterstitialClosed().Invoke({}); }, "0"},
        {[this] { adsController->OnBeforeRewardShow().Invoke(); }, "1"},
        {[this] { adsController->OnRewardedClosed().Invoke({}); }, "0"},
    };
    for (const Step& step : steps) {
        step.event();
        EXPECT_EQ(Sent().at("is_ads"), step.isAds);
    }
}

TEST_F(ANRCatcherTest, WithoutItsPlugInTheGameRunsOnAndNothingIsSent) {
    engine::ScopedLogCapture log;
    ANRPluginControl::Current().FailCalls("class not found");
    Start();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning,
                              "[ANRCatcher] The watchdog plug-in cannot be made; the game runs without it"));
    // Calls work again from here on, so the empty parameters below show that the watchdog gave up
    // its plug-in, not that later calls failed too.
    ANRPluginControl::Current().FailCalls(std::nullopt);
    manager->Open<GameScreen>();
    Settle();
    adsController->OnBeforeInterstitialShow().Invoke();
    catcher->SetParam("session_id", "s");
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(ANRPluginControl::Current().Started());
}

TEST_F(ANRCatcherTest, APlugInThatStopsTakingParametersIsDroppedOnce) {
    Start();
    // Capturing begins after a good start, so the count below covers only what follows the
    // failure.
    engine::ScopedLogCapture log;
    ANRPluginControl::Current().FailCalls("bridge lost");
    manager->Open<GameScreen>();
    Settle();
    adsController->OnBeforeInterstitialShow().Invoke();
    // Two events follow the failure but give one warning: the first failed call drops the plug-in,
    // and the advertisement event then finds none to call.
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "cannot take its parameters"));
    EXPECT_EQ(LastWindow(), "") << "the parameters sent before stay";
}

}  // namespace
}  // namespace Orvanta::Tools::ANRCatcher

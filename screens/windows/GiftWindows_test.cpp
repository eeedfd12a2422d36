/*
 * Runs the gift splash and the gift pop-over built from their real templates, frame by frame, and
 * checks what the player would see. The splash's tests open it through GiftSplashOpener and
 * compare the label, shine and gift at chosen times of the show. The pop-over's tests drive a real
 * gift service with registered remote values and follow a claim, the countdown and the dropping of
 * subscriptions on closing. A last test checks that the shipped text tables hold the keys these
 * windows use. Simulated time passes only through the fixture's steps, so each expectation depends
 * on how many were made before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/MainTimer.h"
#include "engine/anim/SkeletonView.h"
#include "engine/object/GameObject.h"
#include "platform/analytics/services/GameEconomyAnalytics.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/FreeGiftPopover.h"
#include "screens/windows/GiftPopover.h"
#include "screens/windows/GiftSplashOpener.h"
#include "screens/windows/GiftTemplates.h"
#include "ui/localization/testing/ShippedTexts.h"

namespace Client::Windows {
namespace {

using Orvanta::UI::WindowLayersEnum;
using Scripts::DataManger::Services::HintsRewardService;

// Registers the splash's template under its window name, so the manager can build the window, and
// keeps the show's clock in elapsed. Every test starts with that clock at zero and no sound
// counted.
class GiftSplashTest : public testing::ScreensFixture {
  protected:
    GiftSplashTest() {
        LoadEnglish();
        config->AddWindow("GiveShopsGiftSplash", BuildGiveShopsGiftSplashTemplate());
    }
    // Opens the splash for count hints as the gift service does; counts the sound requests.
    GiveShopsGiftSplash& Open(std::int32_t count) {
        // The handler counts in the fixture, which outlives the splash, so sounds can still be
        // read after the window is gone.
        opener.OpenFreeGift(*manager, count, [this] { ++sounds; });
        GiveShopsGiftSplash* splash = manager->GetCachedWindowByType<GiveShopsGiftSplash>();
        EXPECT_NE(splash, nullptr);
        return *splash;
    }
    // The path runs from the splash's root through the object names given in the template, such as
    // "HintContainer/HintText". The object and the component must both exist, as neither is
    // checked before use.
    template <class T>
    static T& Part(GiveShopsGiftSplash& splash, const char* path) {
        return *splash.GetTransform().Find(path)->GetGameObject().GetComponent<T>();
    }
    static engine::ui::CanvasGroup& Group(GiveShopsGiftSplash& splash, const char* path) {
        return Part<engine::ui::CanvasGroup>(splash, path);
    }
    static engine::ui::RectTransform& Rect(GiveShopsGiftSplash& splash, const char* path) {
        return Part<engine::ui::RectTransform>(splash, path);
    }
    // Frames of 1/60 s up to the time after the show began.
    void StepTo(float seconds) {
        // Half a frame of tolerance keeps rounding in the summed time from adding or losing a
        // step: from 0 to 1.0 it makes exactly 60 steps, since after 60 the sum is already within
        // half a frame of the goal.
        while (elapsed + kFrame / 2 < seconds) {
            Step();
            elapsed += kFrame;
        }
    }

    GiftSplashOpener opener;
    int sounds = 0;
    float elapsed = 0;
};

// The counts cover each of the three text keys, and the third one twice, with 3 and 7, to show
// that the number is filled in and not part of the text.
TEST_F(GiftSplashTest, TheLabelSaysHowManyHintsAndWaitsHiddenForItsJump) {
    const struct {
        std::int32_t count;
        const char* text;
    } cases[] = {{1, "+1 hint"}, {2, "+2 hints"}, {3, "+3 hints"}, {7, "+7 hints"}};
    // The window is fetched but not opened, so no celebration runs and the hidden state is the one
    // Initialize leaves.
    GiveShopsGiftSplash& splash = *manager->GetWindow<GiveShopsGiftSplash>();
    for (const auto& c : cases) {
        splash.Initialize(c.count);
        EXPECT_EQ(Part<engine::ui::Text>(splash, "HintContainer/HintText").GetText(), c.text);
        EXPECT_EQ(Group(splash, "HintContainer").Alpha(), 0);
        EXPECT_EQ(Rect(splash, "HintContainer").LocalScale().x, 0);
    }
}

// Follows the whole show on its timeline: the label waits until 2.3 s, jumps until 2.9 s, the gift
// fades until 3.2 s and the splash begins to close at 3.4 s. The checks lie a little to either
// side of these moments.
TEST_F(GiftSplashTest, TheShowOpensTheGiftJumpsTheLabelFadesTheGiftAndClosesItself) {
    GiveShopsGiftSplash& splash = Open(2);
    // Read before the first frame, while the label still rests, because the jump's goal is
    // measured from here.
    const float labelY = Rect(splash, "HintContainer").AnchoredPosition().y;
    Step();
    // The step above was made directly and not through StepTo, so the clock is set by hand to
    // match.
    elapsed = kFrame;
    EXPECT_EQ(sounds, 1) << "the sound goes with the opening";
    auto* spine = &Part<engine::SkeletonView>(splash, "Gift");
    auto opening = spine->GetAnimationState().GetCurrent(0);
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->Animation(), "open");
    EXPECT_FALSE(opening->Loop());

    StepTo(1.0f);
    const float turned = Rect(splash, "Shine").LocalEulerAngles().z;
    StepTo(2.25f);
    EXPECT_NE(Rect(splash, "Shine").LocalEulerAngles().z, turned) << "the shine turns";
    EXPECT_EQ(Group(splash, "HintContainer").Alpha(), 0) << "the label waits 2.3 s";

    // At 2.95 s the jump is over and the gift's fade of 0.3 s has run for about 0.05 s, so the
    // label is complete while the gift is still mostly visible.
    StepTo(2.3f + 0.6f + 0.05f);
    EXPECT_FLOAT_EQ(Group(splash, "HintContainer").Alpha(), 1);
    EXPECT_FLOAT_EQ(Rect(splash, "HintContainer").LocalScale().x, 1);
    EXPECT_NEAR(Rect(splash, "HintContainer").AnchoredPosition().y, labelY + splash.jumpHeight, 0.5f);
    EXPECT_GT(Group(splash, "Gift").Alpha(), 0.5f);

    // At 3.25 s the fade has ended but the rest of 0.5 s has not, so the splash must still be
    // open.
    StepTo(2.3f + 0.6f + 0.35f);
    EXPECT_FLOAT_EQ(Group(splash, "Gift").Alpha(), 0) << "the gift fades in half the duration";
    EXPECT_TRUE(manager->IsOpened<GiveShopsGiftSplash>());

    StepTo(2.3f + 0.6f + 0.5f + 0.1f);
    EXPECT_FALSE(manager->IsOpened<GiveShopsGiftSplash>()) << "closed without a touch";
    EXPECT_EQ(sounds, 1);
}

// Destroys the splash during the wait before the jump, then runs well past the time at which the
// show would have ended, so that a wait left alive would show itself.
TEST_F(GiftSplashTest, DestroyedMidShowItsWaitsEndAndItsSoundEventIsCleared) {
    GiveShopsGiftSplash& splash = Open(1);
    StepTo(1.0f);
    // The reference reads as null once its object is destroyed, which lets the test ask about the
    // window without touching it.
    engine::Ref<GiveShopsGiftSplash> kept = &splash;
    int late = 0;
    // Added after the opening has already raised the event, so this handler would run only if the
    // event were raised again.
    splash.OnPlatSoundSfx().Add([&] { ++late; });
    engine::Destroy(splash.GetGameObject());
    Step();
    EXPECT_FALSE(kept);
    StepTo(5.0f);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(sounds, 1);
}

// The gift pop-over over a gift service without a user record, the free gift ready at first.
class GiftPopoverTest : public testing::ScreensFixture {
  protected:
    // The remote values are registered before the manager is initialised, and the service loads
    // its data only once that has finished, so it reads these values. The interval of 360 shows as
    // 6:00:00 after a claim, so it is in minutes.
    GiftPopoverTest() {
        using namespace Orvanta::RemoteConfig;
        LoadEnglish();
        RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
        RemoteConfigManager::RegisterValues(RemoteDefaults{
            {"freeHints", std::make_shared<RemoteConfigValue>(5, "freeHints")},
            {"freeHintInterval", std::make_shared<RemoteConfigValue>(360, "freeHintInterval")},
            {"enable_bonus_hints", std::make_shared<RemoteConfigValue>(0, "enable_bonus_hints")}});
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
        config->AddWindow("FreeGiftPopover", BuildFreeGiftPopoverTemplate());
        service->LoadData();
        service->OnTimerUpdated().Add([this](engine::TimeSpan) { ++ticks; });
    }
    // The pop-over is released first, while the fixture's windows and the service are still there
    // for it to let go of.
    void TearDown() override {
        popover.reset();
        ScreensFixture::TearDown();
    }
    // Thirty frames give the opening time to finish. The window must exist by then, as it is
    // dereferenced either way.
    FreeGiftPopover& Opened() {
        Steps(30);
        EXPECT_NE(popover->Window(), nullptr);
        return *popover->Window();
    }
    std::string TimerText() {
        return popover->Window()
            ->Tile()
            ->GetTransform()
            .Find("Timer")
            ->GetGameObject()
            .GetComponent<engine::ui::Text>()
            ->GetText();
    }

    // Shares the fixture's manager without owning it: the empty owner means that dropping the last
    // copy deletes nothing. The members below are built in this order because each one uses those
    // before it.
    std::shared_ptr<Orvanta::UI::WindowsManager> managerShared{std::shared_ptr<void>(), manager};
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints =
        std::make_shared<Currencies::DefaultHintCurrencyManager>(
            std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
    std::shared_ptr<HintsRewardService> service = std::make_shared<HintsRewardService>(
        nullptr, managerShared, hints, nullptr, std::make_shared<Analytics::WindowsAnalyticsService>(),
        nullptr, nullptr);
    std::shared_ptr<GiftPopover> popover = std::make_shared<GiftPopover>(managerShared, service);
    int ticks = 0;
};

// A press on the ready tile adds one hint, disables the button and starts the countdown at the
// full interval. Two steps of one second then bring it from 6:00:00 to 5:59:58.
TEST_F(GiftPopoverTest, TheReadyTileClaimsWithThePlacementAndThenCountsDown) {
    popover->Open("main_free_gift");
    FreeGiftPopover& window = Opened();
    Widgets::FreeGiftButton& tile = *window.Tile();
    EXPECT_TRUE(tile.Button()->Interactable());
    EXPECT_FALSE(tile.GetTransform().Find("Timer")->GetGameObject().ActiveSelf());
    EXPECT_EQ(
        tile.GetTransform().Find("Texts/Title")->GetGameObject().GetComponent<engine::ui::Text>()->GetText(),
        "Free hint");
    const std::int32_t balance = hints->Get();

    tile.Button()->Press();
    EXPECT_EQ(hints->Get(), balance + 1);
    EXPECT_FALSE(tile.Button()->Interactable());
    EXPECT_EQ(TimerText(), "6:00:00");
    Steps(2, 1.0f);
    EXPECT_EQ(TimerText(), "5:59:58") << "ticked every real-time second";
}

// Opens twice with different placements and expects the first window and its placement to stay.
// After closing, the handler counts must be back where they were, and a new opening must work
// again.
TEST_F(GiftPopoverTest, AnOpeningWhileOpenIsIgnoredAndClosingDropsEverySubscription) {
    // Taken before the opening, as the service may have handlers of its own; only a return to this
    // number shows that the window removed what it added.
    const std::size_t changeHandlers = service->OnChangeFreeHint().Count();
    int destroyed = 0;
    popover->OnDestroyed().Add([&] { ++destroyed; });
    popover->Open("main_free_gift");
    FreeGiftPopover& window = Opened();
    popover->Open("notification");
    Steps(30);
    EXPECT_EQ(popover->Window(), &window);
    EXPECT_EQ(window.Placement(), "main_free_gift");
    EXPECT_EQ(manager->TopWindow(WindowLayersEnum::Popup), &window);

    // The claim starts the countdown, without which there would be no ticks to compare before and
    // after the closing.
    window.Tile()->Button()->Press();
    const int whileOpen = ticks;
    Steps(3, 1.0f);
    EXPECT_EQ(ticks, whileOpen + 3);

    manager->Close(&window);
    // The steps let the closing run to its end and the window be destroyed, which is when
    // OnDestroyed is raised.
    Steps(60);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(popover->Window(), nullptr);
    EXPECT_EQ(service->OnChangeFreeHint().Count(), changeHandlers);
    EXPECT_EQ(service->OnTimerUpdated().Count(), 1u) << "only the test's own";
    const int closed = ticks;
    Steps(3, 1.0f);
    EXPECT_EQ(ticks, closed) << "no ticking once closed";

    popover->Open("notification");
    EXPECT_EQ(Opened().Placement(), "notification");
}

// The keys starting with "plus_hint_count" are those the splash picks by count, and those starting
// with "free_gift" label the pop-over and its tile. A key newly used there belongs in this list
// too.
TEST(GiftTexts, EveryShippedTableTranslatesTheGiftTexts) {
    Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates(
        {"free_hint", "plus_bonus_hints_count_0", "watching_video_bunus_hints", "plus_hint_count",
         "plus_hint_count_1", "plus_hint_count_2", "free_gift_title", "free_gift_get", "free_gift_watch",
         "free_gift_next"});
}

}  // namespace
}  // namespace Client::Windows

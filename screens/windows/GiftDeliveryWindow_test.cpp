/*
 * Opens the window from its code-built template and checks its show against a clock that the tests
 * move by hand with Step and Steps. Open puts the window on screen with its dependencies in place;
 * the tests then poll alpha, position and active state until a condition holds. Time is not reset
 * between polls, so each measured duration starts where the previous wait stopped and the order of
 * the checks matters. A recording goals view and the silent audio backend's history stand for what
 * cannot be read off the window itself.
 */
#include "screens/windows/GiftDeliveryWindow.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/GiftDeliveryWindowTemplate.h"
#include "ui/templates/TemplateParts.h"

namespace Client::Windows {
namespace {

namespace ui = engine::ui;
using Orvanta::Analytics::AnalyticsEventRecorder;

// A goals panel that records what the window asks of it; its show lasts as long as asked.
class RecordingGoalsView : public Widgets::ADailyGoalsView {
  public:
    // Shared, because the test takes the list from the template's view while the calls arrive at
    // the view inside the opened window; both have to write to one list.
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();

    void PrepareForAppearAnimation() override { calls->push_back("prepare"); }
    // std::to_string prints floats with six decimals, so 0.3 is recorded as "0.300000" and the
    // ease as its integer value. The returned interval lasts the requested duration, which makes
    // the window's wait for the panel measurable.
    engine::Sequence Show(float duration, float delay, engine::Ease ease) override {
        calls->push_back("show " + std::to_string(duration) + " " + std::to_string(delay) + " " +
                         std::to_string(static_cast<int>(ease)));
        return engine::Sequence::Create().AppendInterval(duration);
    }
    engine::Sequence Hide(float, float, engine::Ease) override { return engine::Sequence::Create(); }
};

class GiftDeliveryWindowTest : public testing::ScreensFixture {
  protected:
    // The member initializer of economy has run before this body, so the hint manager gets the
    // same analytics object that Open later hands to the window.
    GiftDeliveryWindowTest() {
        StartRemoteConfiguration();
        StartAudio({"tap", "shopHint"});
        hints = std::make_shared<Currencies::DefaultHintCurrencyManager>(economy);
    }

    // The window, with a goals panel in its layout when asked, opened and shown up to the start of its steps.
    GiftDeliveryWindow& Open(bool withGoals, bool goalsEnabled) {
        auto windowTemplate = BuildGiftDeliveryWindowTemplate();
        if (withGoals) {
            auto& root = *windowTemplate->GetGameObject().GetComponent<ui::RectTransform>();
            ui::RectTransform& rect = Orvanta::UI::Templates::Stretch(root, "Goals");
            auto& view = rect.GetGameObject().AddComponent<RecordingGoalsView>();
            goalsCalls = view.calls;
            // Points the window at the recorder instead of the card the template built. This has
            // to happen before the template is registered and opened.
            windowTemplate->SetDailyGoalsPanel(&rect.GetGameObject().AddComponent<ui::CanvasGroup>(), &view);
        }
        config->AddWindow("GiftDeliveryWindow", windowTemplate);
        window = manager->Open<GiftDeliveryWindow>([&](GiftDeliveryWindow& w) {
            w.Construct(hints, economy, audio);
            w.Initialize(goalsEnabled);
        });
        // Looks the view up in the opened window, since the one added above belongs to the
        // template. Without a panel, goals stays null.
        if (withGoals)
            goals = window->GetTransform().Find("Goals")->GetGameObject().GetComponent<RecordingGoalsView>();
        return *window;
    }

    // Steps by twentieths of a second until the condition holds; the seconds it took (-1 when it never did).
    template <class Condition>
    float SecondsUntil(Condition condition, float limit = 10) {
        // The condition is tested before each step, so one that already holds gives 0. Results are
        // multiples of 0.05 and can come a step late: a 0.6 s fade may read as 0.65, which the
        // 0.11 tolerances in the tests allow for.
        for (float t = 0; t <= limit; t += 0.05f) {
            if (condition())
                return t;
            Step(0.05f);
        }
        return -1;
    }
    static bool ShopHintPlayed() {
        auto& backend = dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
        for (const auto& played : backend.History())
            if (played.clip == "shopHint")
                return true;
        return false;
    }
    // The path is relative to the window and must name an object that carries a CanvasGroup.
    static float Alpha(const char* path, GiftDeliveryWindow& w) {
        return w.GetTransform().Find(path)->GetGameObject().GetComponent<ui::CanvasGroup>()->Alpha();
    }
    // Plays the show up to the continue button; the seconds from the hint's return to the button's start.
    float SecondsFromSettledToButton(GiftDeliveryWindow& w) {
        // The hint also rests at 0 before its jump, so the wait for the return below would end at
        // once, at 0 seconds, unless the peak near 300 has been seen first.
        SecondsUntil([&] { return Hint().AnchoredPosition().y > 299; });
        EXPECT_GT(SecondsUntil([&] { return Hint().AnchoredPosition().y < 0.5f; }), 0);
        // The settle's 1.2 s move ends after its ease has brought the hint within half a unit.
        SecondsUntil([&] { return Alpha("Stage/Count", w) >= 1 && Hint().AnchoredPosition().y == 0; });
        const float button = SecondsUntil([&] { return w.ButtonGroup()->GetGameObject().ActiveSelf(); });
        // The result is already stored; this only runs the button's fade to its end so that
        // callers can check the final state.
        SecondsUntil([&] { return w.ButtonGroup()->Interactable(); });
        return button;
    }
    // Looked up afresh on each call; Open must have set window before.
    ui::RectTransform& Hint() const {
        return *dynamic_cast<ui::RectTransform*>(window->GetTransform().Find("Stage/Gift/Hint"));
    }

    std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy =
        std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>();
    std::shared_ptr<Currencies::DefaultHintCurrencyManager> hints;
    GiftDeliveryWindow* window = nullptr;
    RecordingGoalsView* goals = nullptr;
    std::shared_ptr<std::vector<std::string>> goalsCalls;
};

TEST_F(GiftDeliveryWindowTest, InitializeHidesTheAnimatedPartsAndNamesTheNextLevel) {
    LoadEnglish();
    GiftDeliveryWindow& w = Open(false, false);
    EXPECT_EQ(w.NextLevelText()->GetText(), "Level 2");
    // No time is stepped after Open, so these are the values from before any fade has begun.
    for (const char* part : {"Title", "Subtitle", "Stage/Gift", "Stage/Count", "AboveBanner/Bottom"})
        EXPECT_EQ(Alpha(part, w), 0) << part;
    EXPECT_FALSE(w.ButtonGroup()->Interactable());
    EXPECT_FALSE(w.ButtonGroup()->GetGameObject().ActiveSelf());
}

TEST_F(GiftDeliveryWindowTest, TheStepsRunInOrderAndTheButtonIsPressableOnlyOnceFadedIn) {
    GiftDeliveryWindow& w = Open(false, false);
    // The base fade (0.3 s), then the gift's entrance (0.4 s) before the sound.
    const float sound = SecondsUntil(ShopHintPlayed);
    EXPECT_NEAR(sound, 0.7f, 0.11f);
    // The title fades in over 0.6 s, the subtitle 0.6 s after it.
    EXPECT_NEAR(SecondsUntil([&] { return Alpha("Title", w) >= 1; }), 0.6f, 0.11f);
    // The title is full at this point while the subtitle has not started, so the two fades do not
    // overlap.
    EXPECT_EQ(Alpha("Subtitle", w), 0);
    EXPECT_NEAR(SecondsUntil([&] { return Alpha("Subtitle", w) > 0; }), 0.6f, 0.11f);
    EXPECT_TRUE(w.GetTransform().Find("Flags/Flag0")->GetGameObject().ActiveInHierarchy());
    // Once the subtitle is in (0.6 s), the jump to 300 above at 0.7 scale, the glow in and the texts out, all
    // over 0.6 s.
    EXPECT_NEAR(SecondsUntil([&] { return Alpha("Stage/Gift", w) >= 1; }), 1.2f, 0.11f);
    EXPECT_NEAR(Hint().AnchoredPosition().y, 300, 0.5f);
    EXPECT_NEAR(Hint().GetTransform().LocalScale().x, 0.7f, 0.01f);
    EXPECT_NEAR(Alpha("Title", w), 0, 0.01f);
    // Back down, the count in; then the button.
    EXPECT_GT(SecondsUntil([&] { return Hint().AnchoredPosition().y < 0.5f; }), 0);
    EXPECT_NEAR(Alpha("Stage/Count", w), 1, 0.01f);
    // Zero is accepted because the button may already be active when the hint is back; only -1,
    // the timeout, fails.
    EXPECT_GE(SecondsUntil([&] { return w.ButtonGroup()->GetGameObject().ActiveSelf(); }), 0);
    float faded = 0;
    // The cap on faded ends the loop after about 20 steps if the alpha never reaches 1, and the
    // duration check below then fails instead of the test hanging.
    while (w.ButtonGroup()->Alpha() < 1 && faded < 1) {
        EXPECT_FALSE(w.ContinueButton()->IsInteractable()) << "at alpha " << w.ButtonGroup()->Alpha();
        Step(0.05f);
        faded += 0.05f;
    }
    EXPECT_NEAR(faded, 0.3f, 0.11f);
    // The group turns pressable after its fade has finished, so one more step is given before
    // checking.
    Step(0.05f);
    EXPECT_TRUE(w.ContinueButton()->IsInteractable());
    EXPECT_TRUE(w.ButtonGroup()->BlocksRaycasts());
}

TEST_F(GiftDeliveryWindowTest, AnActiveGoalsPanelShowsBetweenTheHintsReturnAndTheButton) {
    GiftDeliveryWindow& w = Open(true, true);
    const float button = SecondsFromSettledToButton(w);
    const std::string outExpo = std::to_string(static_cast<int>(engine::Ease::OutExpo));
    EXPECT_EQ(*goalsCalls, (std::vector<std::string>{"prepare", "show 0.300000 0.000000 " + outExpo}));
    // The 0.3 s comes from the interval the recorder's Show returns, so it proves that the window
    // waits for the panel before it starts the button.
    EXPECT_NEAR(button, 0.3f, 0.11f) << "the panel's show comes first";
    EXPECT_TRUE(w.DailyGoalsGroup()->Interactable());
    EXPECT_NEAR(w.DailyGoalsGroup()->Alpha(), 1, 0.01f);
}

// The panel is skipped when its layout deactivated it, and deactivated when the daily goals are off.
class GiftDeliveryWindowInactiveGoalsTest : public GiftDeliveryWindowTest,
                                            public ::testing::WithParamInterface<bool> {};

TEST_P(GiftDeliveryWindowInactiveGoalsTest, ThePanelIsSkippedAndTheButtonFollowsTheHintsReturn) {
    const bool goalsEnabled = GetParam();
    GiftDeliveryWindow& w = Open(true, goalsEnabled);
    // Done after Open, so the panel has been prepared, yet before the steps reach it. With the
    // goals off the window deactivates the panel by itself.
    if (goalsEnabled)
        goals->GetGameObject().SetActive(false);
    const float button = SecondsFromSettledToButton(w);
    EXPECT_FALSE(goals->GetGameObject().ActiveSelf());
    // Preparation is recorded in both cases; what must be missing is the show.
    EXPECT_EQ(*goalsCalls, std::vector<std::string>{"prepare"});
    EXPECT_NEAR(button, 0, 0.06f);
    EXPECT_FALSE(w.DailyGoalsGroup()->Interactable());
    EXPECT_EQ(w.DailyGoalsGroup()->Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(GoalsOnOrOff, GiftDeliveryWindowInactiveGoalsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "DeactivatedPanel" : "GoalsOff"; });

TEST_F(GiftDeliveryWindowTest, OnceShownTheBalanceIsSetToTheStartingAmountAndReported) {
    LoadEnglish();
    struct Case {
        std::int32_t before;
        bool warned;
    };
    // Starting from 5 and 12 tells setting from adding, which would give 10 and 17 instead of 5.
    // Only 12 exceeds the starting amount, so only there is a warning expected.
    for (const Case c : {Case{0, false}, Case{5, false}, Case{12, true}}) {
        hints->Set(c.before, true);
        // Cleared after the balance is prepared, so that the single event counted below comes from
        // the window's show.
        AnalyticsEventRecorder::Clear();
        engine::ScopedLogCapture log;
        GiftDeliveryWindow& w = Open(false, false);
        Steps(25);  // the base show
        EXPECT_EQ(hints->Get(), 5) << "set, not added, from " << c.before;
        EXPECT_EQ(hints->Data().GetVisibleValue(), 5);
        EXPECT_EQ(w.HintsCount(), 5);
        EXPECT_EQ(w.HintsCountText()->GetText(), "+5 hints");
        ASSERT_EQ(AnalyticsEventRecorder::Events().size(), 1u);
        const auto& event = AnalyticsEventRecorder::Events().front();
        EXPECT_EQ(Orvanta::Analytics::EventLogLine(event.Name, event.Parameters),
                  R"([Analytics] ss_value_get {placement: "level", source: "{"resourse_type": "hint", )"
                  R"("product_id": "tutorial_hint", "currency": "unit", "amount": "5"}"})");
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "balance 12 is replaced by the starting amount 5"),
                  c.warned);
        // Closes this case's window and lets time run on, so the next case opens one of its own.
        manager->CloseFast(&w);
        Steps(40);
    }
}

TEST_F(GiftDeliveryWindowTest, TheHintCountTakesTheKeyOfItsPluralForm) {
    // 21 shares the key of 3 and 5, not that of 1: the choice goes by the whole number, not its
    // last digit.
    const std::map<std::int32_t, std::string> keys = {{0, "plus_hint_count"},   {1, "plus_hint_count"},
                                                      {2, "plus_hint_count_1"}, {3, "plus_hint_count_2"},
                                                      {5, "plus_hint_count_2"}, {21, "plus_hint_count_2"}};
    for (const auto& [balance, key] : keys)
        EXPECT_EQ(GiftDeliveryWindow::HintCountKey(balance), key) << balance;
}

TEST_F(GiftDeliveryWindowTest, TheGoalsTooltipIsMadeOnceAndClosesWithTheTap) {
    GiftDeliveryWindow& w = Open(true, true);
    Steps(25);
    Widgets::ADailyGoalsView::TooltipRequest request;
    request.WorldPoint = {540, 900};
    request.ContentInit = [](Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent& content) {
        content.SetText("Today's goals");
    };
    goals->OnOpenGoalsTooltip().Invoke(request);
    ASSERT_NE(w.Tooltip(), nullptr);
    Widgets::MenuTooltip* first = w.Tooltip();
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    goals->OnOpenGoalsTooltip().Invoke(request);
    EXPECT_EQ(w.Tooltip(), first) << "made on first use only";
    auto& backend = dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend());
    // Counted right before the tap, so sounds played earlier do not matter.
    const size_t before = backend.History().size();
    first->CloseButton()->OnClick().Invoke();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
    ASSERT_EQ(backend.History().size(), before + 1);
    EXPECT_EQ(backend.History().back().clip, "tap");
    // Opens the tooltip again after the tap has closed it, so that HideTooltip has something to
    // hide.
    goals->OnOpenGoalsTooltip().Invoke(request);
    w.HideTooltip();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());
}

TEST_F(GiftDeliveryWindowTest, WithTheGoalsOffTheirTooltipIsNotFollowed) {
    GiftDeliveryWindow& w = Open(true, false);
    Steps(25);
    // The tooltip is created on the first request that is handled, so a null one shows that
    // nothing listened. An empty request is enough for that.
    goals->OnOpenGoalsTooltip().Invoke(Widgets::ADailyGoalsView::TooltipRequest{});
    EXPECT_EQ(w.Tooltip(), nullptr);
}

TEST_F(GiftDeliveryWindowTest, TheWelcomeGiftAtTheEndOfItsShow) {
    LoadEnglish();
    GiftDeliveryWindow& w = Open(false, false);
    // The button becoming pressable is the last step of the show, so the picture is taken with
    // every part in its final place.
    SecondsUntil([&] { return w.ButtonGroup()->Interactable(); });
    Render("gift_delivery_window");
}

}  // namespace
}  // namespace Client::Windows

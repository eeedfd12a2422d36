/*
 * Tests the currency panels against real currency managers and a real lives controller, reading
 * back what the labels, icons and plates show. A lives test calls StartLives before BuildPanels,
 * because the panel is handed the controller while it is built; the coins test needs no controller
 * and skips that step. State is then arranged and the panels activated, and from there on the
 * labels must follow events alone. The fixture owns the object tree through root and takes it down
 * before the controller.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gametools/CurrencyExtensions.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "gameplay/testing/EconomyFixture.h"
#include "screens/widgets/currencies/CurrenciesPanel.h"

namespace Client::Widgets {
namespace {

namespace ui = engine::ui;
using Orvanta::Core::Lives::LivesController;

// Gives the controller a constant level count, so no test needs saved progress.
class FixedLevelsCompleted : public Orvanta::Core::DataModel::ILevelsCompletedDataProvider {
  public:
    std::int32_t LevelsCompleted() const override { return 10; }
};

// A lives panel with every part, over a lives controller of a fresh install.
class CurrencyPanelsTest : public Orvanta::Gameplay::testing::EconomyFixture {
  protected:
    // The panels go first, while the controller they subscribe to is still running. Both checks
    // matter: a test may have destroyed the root itself, and the coins test never creates a
    // controller.
    void TearDown() override {
        if (root)
            engine::Destroy(*root);
        if (lives)
            lives->Dispose();
        EconomyFixture::TearDown();
    }

    void StartLives(std::map<std::string, std::string> remote = {}) {
        // Adds the restore time only where the case has not set its own. 1800 seconds is the 30:00
        // the countdown labels start from.
        remote.try_emplace("lives_restore_time", "1800");
        // The values must be in place before the fetch finishes, and the fetch before the
        // controller is created, so that the controller starts with the case's settings.
        SetServiceValues(remote);
        StartRemoteConfiguration();
        FinishFetch();
        auto model = std::make_shared<Orvanta::Core::Lives::LivesDataModel>();
        model->Load();
        livesCurrency = std::make_shared<Orvanta::Core::Lives::LivesCurrencyManager>();
        lives = std::make_shared<LivesController>(
            model, livesCurrency,
            std::vector<std::shared_ptr<Orvanta::Core::DataModel::ILevelsCompletedDataProvider>>{
                std::make_shared<FixedLevelsCompleted>()},
            std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>());
        lives->Initialize();
    }

    // Builds just the panels asked for; the other one is passed to SetParts as null. The parts and
    // the controller are set before the closing Step, since Start wires the button it finds at
    // that moment.
    void BuildPanels(bool withCoins, bool withLives) {
        ui::RectTransform& canvasRect = ui::CreateUiObject("Canvas");
        canvasRect.GetGameObject().AddComponent<ui::Canvas>();
        root = &canvasRect.GetGameObject();
        auto& panels = root->AddComponent<CurrenciesPanel>();
        CoinsPanel* coinsPanel = nullptr;
        if (withCoins) {
            ui::RectTransform& rect = ui::CreateUiObject("Coins", &canvasRect);
            coinsPanel = &rect.GetGameObject().AddComponent<CoinsPanel>();
            coinText = &ui::CreateUiObject("Text", &rect).GetGameObject().AddComponent<ui::Text>();
            coinsPanel->SetItemParts(
                {&rect.GetGameObject().AddComponent<ui::Button>(), coinText, nullptr, nullptr});
            coins = std::make_shared<Orvanta::Core::Coins::CoinCurrencyManager>();
            coinsPanel->Construct(coins);
        }
        if (withLives) {
            ui::RectTransform& rect = ui::CreateUiObject("Lives", &canvasRect);
            livesPanel = &rect.GetGameObject().AddComponent<LivesCurrencyPanel>();
            auto part = [&](const char* name) -> ui::RectTransform& {
                return ui::CreateUiObject(name, &rect);
            };
            livesText = &part("Text").GetGameObject().AddComponent<ui::Text>();
            ui::RectTransform& wrapper = part("Timer");
            timerText = &ui::CreateUiObject("TimerText", &wrapper).GetGameObject().AddComponent<ui::Text>();
            livesPanel->SetItemParts({&rect.GetGameObject().AddComponent<ui::Button>(), livesText,
                                      &wrapper.GetGameObject(), timerText});
            LivesCurrencyPanel::LivesParts parts;
            parts.simpleIcon = &part("Simple").GetGameObject().AddComponent<ui::CanvasGroup>();
            parts.timerIcon = &part("TimerIcon").GetGameObject().AddComponent<ui::CanvasGroup>();
            parts.unlimitedIcon = &part("Unlimited").GetGameObject().AddComponent<ui::CanvasGroup>();
            parts.background = &rect.GetGameObject().AddComponent<ui::Image>();
            parts.simplePanelBg = std::make_shared<ui::Sprite>("simple", nullptr, engine::Rect{0, 0, 10, 10});
            parts.timerPanelBg = std::make_shared<ui::Sprite>("timer", nullptr, engine::Rect{0, 0, 10, 10});
            parts.plus = &part("Plus").GetGameObject();
            parts.textLayoutElement = &livesText->GetGameObject().AddComponent<ui::LayoutElement>();
            parts.layoutGroup = &rect.GetGameObject().AddComponent<ui::HorizontalLayoutGroup>();
            livesPanel->SetLivesParts(parts);
            livesPanel->LivesController = lives;
            // Kept so that ReadLook can inspect the icons, plate, plus and layout, which the
            // fixture reads directly rather than through the panel.
            livesParts = parts;
        }
        panels.SetParts(coinsPanel, livesPanel);
        currencies = &panels;
        Step();
    }

    // The look of the lives panel in a few words.
    struct Look {
        bool shown;
        bool interactable;
        bool plus;
        bool timerShown;
        std::string background;
        float simple, timer, unlimited;
        float preferredWidth;
        int paddingRight;
    };
    // Reads the look from the parts themselves. The plate is told apart by its sprite's name,
    // "simple" or "timer", and is an empty string when no sprite is set.
    Look ReadLook() const {
        return {livesPanel->GetGameObject().ActiveSelf(),
                livesPanel->Button()->Interactable(),
                livesParts.plus->ActiveSelf(),
                livesPanel->RestoreTimerWrapper()->ActiveSelf(),
                livesParts.background->GetSprite() ? livesParts.background->GetSprite()->Name() : "",
                livesParts.simpleIcon->Alpha(),
                livesParts.timerIcon->Alpha(),
                livesParts.unlimitedIcon->Alpha(),
                livesParts.textLayoutElement->PreferredWidth(),
                livesParts.layoutGroup->Padding().right};
    }

  public:
    engine::ManualWallClock& Clock() { return *clock; }
    std::shared_ptr<Orvanta::Core::Lives::LivesCurrencyManager> livesCurrency;
    std::shared_ptr<LivesController> lives;
    std::shared_ptr<Orvanta::Core::Coins::CoinCurrencyManager> coins;
    engine::GameObject* root = nullptr;
    CurrenciesPanel* currencies = nullptr;
    LivesCurrencyPanel* livesPanel = nullptr;
    LivesCurrencyPanel::LivesParts livesParts;
    ui::Text* coinText = nullptr;
    ui::Text* livesText = nullptr;
    ui::Text* timerText = nullptr;
};

// The expected countdown markup: both numbers get a fixed character width, so the text keeps its
// width while the digits change. Countdown("30", "00") is what a player sees as 30:00.
std::string Countdown(const std::string& first, const std::string& second) {
    return "<mspace=0.6em>" + first + "</mspace>:<mspace=0.6em>" + second + "</mspace>";
}

// Five cases cover four looks, since the unlimited look appears twice: 65 minutes read 01:05 in
// hours and minutes, while 60 minutes less 30 seconds read 59:30 in minutes and seconds.
TEST_F(CurrencyPanelsTest, TheLivesPanelTakesOneOfItsFourLooks) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> remote;
        std::function<void(CurrencyPanelsTest&)> arrange;
        Look look;
        std::string value;  // the value label; for a countdown, the countdown label instead
    };
    const Case cases[] = {
        {"lives switched off, whatever the count",
         {{"lives_enable", "0"}},
         [](CurrencyPanelsTest& t) { t.livesCurrency->Set(2, true); },
         {false, false, false, false, "", 0, 0, 0, 0, 0},
         ""},
        {"full", {}, [](CurrencyPanelsTest&) {}, {true, false, false, false, "simple", 1, 0, 0, -1, 84}, "5"},
        {"restoring",
         {},
         [](CurrencyPanelsTest& t) { t.livesCurrency->Set(3, true); },
         {true, true, true, true, "timer", 0, 1, 0, -1, 84},
         Countdown("30", "00")},
        {"unlimited, an hour and more left",
         {},
         [](CurrencyPanelsTest& t) { t.lives->ActivateUnlimited(65); },
         {true, false, false, false, "simple", 0, 0, 1, 105, 30},
         Countdown("01", "05")},
        {"unlimited, under an hour left",
         {},
         [](CurrencyPanelsTest& t) {
             // The argument is in minutes. The clock moves before the panel is activated, so the
             // first repaint already has to work out the remaining 59:30.
             t.lives->ActivateUnlimited(60);
             t.Clock().Advance(std::chrono::seconds(30));
         },
         {true, false, false, false, "simple", 0, 0, 1, 105, 30},
         Countdown("59", "30")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartLives(c.remote);
        BuildPanels(false, true);
        // Arranged before activation, so the look comes from the panel's first repaint and not
        // from an event it received.
        c.arrange(*this);
        currencies->OnActivate();
        const Look look = ReadLook();
        EXPECT_EQ(look.shown, c.look.shown);
        // For a hidden panel only the shown flag is compared; the zeros in that case's look are
        // fillers.
        if (c.look.shown) {
            EXPECT_EQ(look.interactable, c.look.interactable);
            EXPECT_EQ(look.plus, c.look.plus);
            EXPECT_EQ(look.timerShown, c.look.timerShown);
            EXPECT_EQ(look.background, c.look.background);
            EXPECT_EQ(look.simple, c.look.simple);
            EXPECT_EQ(look.timer, c.look.timer);
            EXPECT_EQ(look.unlimited, c.look.unlimited);
            EXPECT_EQ(look.preferredWidth, c.look.preferredWidth);
            EXPECT_EQ(look.paddingRight, c.look.paddingRight);
            // While lives are restoring, the countdown is in its own label; in the unlimited look
            // it takes the place of the value.
            EXPECT_EQ(c.look.timerShown ? timerText->GetText() : livesText->GetText(), c.value);
        }
        currencies->OnDeactivate();
        engine::Destroy(*root);
        // Cleared here, like the controller below, so that TearDown after the last case does not
        // destroy or dispose either of them a second time.
        root = nullptr;
        lives->Dispose();
        lives.reset();
        Restart();
        engine::PlayerPrefs::DeleteAll();  // each look starts from a fresh install
    }
}

// Follows one panel through a restore countdown and a switch to unlimited, then checks that
// deactivation freezes the label and removes its handlers.
TEST_F(CurrencyPanelsTest, TheLabelsFollowTheControllerUntilDeactivated) {
    StartLives();
    BuildPanels(false, true);
    livesCurrency->Set(4, true);
    currencies->OnActivate();
    EXPECT_EQ(timerText->GetText(), Countdown("30", "00"));
    // 61 steps of half a second make 30.5 s, which takes the countdown from 30:00 to about 29:30.
    // Only the minutes are compared, so the exact moment of a tick does not matter.
    Steps(61, 1.0f / 2);  // the controller's countdown ticks once a second
    EXPECT_TRUE(timerText->GetText().starts_with("<mspace=0.6em>29</mspace>:")) << timerText->GetText();
    lives->ActivateUnlimited(90);  // the unlimited look comes at once
    EXPECT_EQ(livesText->GetText(), Countdown("01", "30"));
    EXPECT_FALSE(livesPanel->RestoreTimerWrapper()->ActiveSelf());

    currencies->OnDeactivate();
    // Either change would alter an active panel; here the label has to stay at 01:30.
    lives->DisableUnlimited();
    livesCurrency->Set(1, true);
    EXPECT_EQ(livesText->GetText(), Countdown("01", "30")) << "a deactivated panel is left alone";
    EXPECT_EQ(lives->VisibleValueChanged().Count(), 1u) << "only the controller's own subscription is left";
    EXPECT_FALSE(lives->OnUpdateRestoreTimer.HasSubscribers());
    EXPECT_FALSE(lives->OnRestore.HasSubscribers());
    EXPECT_FALSE(lives->OnUnlimitedActivated.HasSubscribers());
    EXPECT_FALSE(lives->OnFinishedUnlimitedEvent.HasSubscribers());
    EXPECT_FALSE(lives->OnUpdateUnlimitedTimer.HasSubscribers());
}

// The root is destroyed without deactivating first, so the panel's own destruction has to drop the
// handlers. One left behind would be called by the Set below on an object that is gone.
TEST_F(CurrencyPanelsTest, ADestroyedLivesPanelLeavesTheControllersEvents) {
    StartLives();
    BuildPanels(false, true);
    currencies->OnActivate();
    engine::Destroy(*root);
    root = nullptr;
    EXPECT_FALSE(lives->OnRestore.HasSubscribers());
    livesCurrency->Set(2, true);  // reaches no destroyed panel
}

// A second restore in the middle of a pulse must complete the first before starting anew.
// Otherwise the new pulse would take a half-raised scale as its resting size.
TEST_F(CurrencyPanelsTest, ARestoreDuringAPulseFinishesTheFirstPulseAndNeverLeavesThePanelEnlarged) {
    StartLives();
    BuildPanels(false, true);
    livesCurrency->Set(3, true);
    currencies->OnActivate();
    engine::Transform& transform = livesPanel->GetTransform();
    lives->OnRestore.Invoke();
    Steps(9);  // 0.15 s: on the way up
    EXPECT_GT(transform.LocalScale().x, 1.0f);
    // The handle is taken before the second restore, as RestorePulse then returns the new
    // sequence.
    engine::Sequence first = livesPanel->RestorePulse();
    lives->OnRestore.Invoke();
    EXPECT_FALSE(first.IsActive()) << "the first pulse jumped to its end";
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    // At 60 steps a second, 18 steps are 0.3 s, the peak of 1.1. The 15 after them bring the pulse
    // to 0.55 s, just past its end, with the scale back at 1.
    Steps(18);  // the new pulse at its peak
    EXPECT_NEAR(transform.LocalScale().x, 1.1f, 1e-4);
    EXPECT_NEAR(transform.LocalScale().z, 1.0f, 1e-4);
    Steps(15);  // 0.5 s in all
    EXPECT_FLOAT_EQ(transform.LocalScale().x, 1.0f);
    EXPECT_FALSE(livesPanel->RestorePulse().IsActive());

    lives->ActivateUnlimited(10);
    // The earlier pulse has already ended, so an active one here could only come from this
    // restore.
    lives->OnRestore.Invoke();
    EXPECT_FALSE(livesPanel->RestorePulse().IsActive()) << "no pulse while unlimited";
}

// Checks the label after each visible change, and the formatter directly on the same value, so a
// failure shows whether the panel or the format is at fault.
TEST_F(CurrencyPanelsTest, TheCoinsPanelShowsTheShortFormOfEveryVisibleChange) {
    StartRemoteConfiguration();
    BuildPanels(true, false);
    currencies->OnActivate();  // a panel set without lives works alone
    struct Case {
        std::int32_t coins;
        const char* text;
    };
    // The short form rounds and drops a zero decimal: 1950 is 1.95 thousand and gives 2K, 1250000
    // gives 1.3M. With three digits before the letter there is no decimal, so 999499 gives 999K.
    // Negative amounts are not shortened; -1234 only gains a separator.
    const Case cases[] = {{0, "0"},          {999, "999"},      {1234, "1.2K"},   {1950, "2K"},
                          {9999, "10K"},     {15000, "15K"},    {999499, "999K"}, {1000000, "1M"},
                          {1250000, "1.3M"}, {15000000, "15M"}, {-5, "-5"},       {-1234, "-1,234"}};
    for (const Case& c : cases) {
        coins->Set(c.coins, true);
        EXPECT_EQ(coinText->GetText(), c.text) << c.coins;
        EXPECT_EQ(Tools::Extensions::CurrencyExtensions::ToCurrencyStringShort(c.coins), c.text);
    }
    // With false the amount changes but the visible value does not, so the label still shows the
    // last case of the table until UpdateVisible.
    coins->Set(42, false);  // the visible value has not changed yet
    EXPECT_EQ(coinText->GetText(), "-1,234");
    coins->UpdateVisible();
    EXPECT_EQ(coinText->GetText(), "42");

    int clicks = 0;
    currencies->Coins()->OnClickEvent.Add([&] { ++clicks; });
    // Goes the whole way: the button calls the OnClick wired in Start, which raises OnClickEvent
    // once.
    currencies->Coins()->Button()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
    currencies->OnDeactivate();
    // The visible value does change here, so a label still at 42 shows that the subscription is
    // gone.
    coins->Set(7, true);
    EXPECT_EQ(coinText->GetText(), "42");
}

}  // namespace
}  // namespace Client::Widgets

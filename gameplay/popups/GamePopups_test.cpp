/*
 * Checks the game's pop-ups as a player and their opener meet them. The window tests register a
 * template, fetch the window from the manager, attach handlers and then drive it through its
 * buttons, with Steps letting animations and disposal run. Some use the shipped templates, others
 * assemble a minimal one from the parts the pop-up needs. Results are read from the shown labels,
 * the sent analytics events and the handlers' own counters. The last test needs no window and
 * compares the translation tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "gameplay/animations/LoaderLevelAnimation.h"
#include "gameplay/popups/DailyUnlockPopup.h"
#include "gameplay/popups/LoadingLevelPopup.h"
#include "gameplay/popups/PopoverWithoutBanner.h"
#include "gameplay/popups/PopupTemplates.h"
#include "gameplay/popups/RateUsPopupCheat.h"
#include "gameplay/popups/StatisticsPopup.h"
#include "gameplay/popups/testing/PopupsFixture.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Game {
namespace {

namespace ui = engine::ui;
using Orvanta::UI::WindowLayersEnum;
using Events = std::vector<std::vector<std::string>>;

// Creates a named child under the parent and returns its new component. The name matters where a
// test later looks the child up by path.
template <class T>
T& AddChild(ui::RectTransform& parent, const char* name) {
    return ui::CreateUiObject(name, &parent).GetGameObject().AddComponent<T>();
}

class GamePopupsTest : public testing::PopupsFixture {
  protected:
    // The events sent since the last call.
    Events NewEvents() {
        Events all = SentEvents();
        // Skips what earlier calls have returned. With 3 events seen and 6 sent, it gives the last
        // 3 and moves the mark to 6.
        Events fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }
    // Starts at 0 in each test, since GoogleTest makes a new fixture object for every one.
    std::size_t seen = 0;
};

TEST_F(GamePopupsTest, StartGamePopupNamesTheNextLevelAndReportsItsTypeWithEveryAction) {
    config->AddWindow("StartGamePopup", BuildStartGamePopupTemplate());
    struct Case {
        long long completedLevels;  // the opener passes this + 1  // the opener passes this + 1
        bool hasProgress;
        std::string level, title, descriptionKey, type;
    };
    // The first row is a new level after 12 completed ones, so it shows "Level 13" and "Play". The
    // second has progress in the very first level, so it shows "Level 1" and "Continue".
    const Case cases[] = {
        {12, false, "Level 13", "Play", "start_game_text", "start"},
        {0, true, "Level 1", "Continue", "continue_game_text", "continue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        StartGamePopup* popup = manager->GetWindow<StartGamePopup>();
        ASSERT_NE(popup, nullptr);
        // The opener binds the start button first: its handler runs before the pop-up's report.
        std::size_t sentWhenOpenerRan = 0;
        // Notes how many events had gone out when the opener's handler ran, which is compared with
        // the final count below.
        popup->StartGameButton()->OnClick().Add([&] { sentWhenOpenerRan = SentEvents().size(); });
        popup->Initialize(c.completedLevels + 1, c.hasProgress);
        ShowAndSettle(*popup);

        std::vector<std::string> shown;  // title, level, description, the start button's label
        for (ui::Text* label : popup->GetGameObject().GetComponentsInChildren<ui::Text>(true))
            shown.push_back(label->GetText());
        // Builds the expected text from the English table instead of repeating it here, so
        // rewording the table does not break the test. The next check makes sure the number really
        // replaced the placeholder.
        const std::string description =
            engine::Format(*english.Find(c.descriptionKey), c.completedLevels + 1);
        EXPECT_EQ(description.find("{0}"), std::string::npos);
        // The title appears twice because the start button carries the same word as the heading.
        EXPECT_EQ(shown, (std::vector<std::string>{c.title, c.level, description, c.title}));

        popup->StartGameButton()->OnClick().Invoke();
        EXPECT_TRUE(manager->IsOpened<StartGamePopup>());  // it does not close itself on start
        auto* exit = popup->GetGameObject().GetTransform().Find("Panel/Exit");
        ASSERT_NE(exit, nullptr);
        exit->GetGameObject().GetComponent<ui::Button>()->OnClick().Invoke();
        Steps(20);
        EXPECT_FALSE(manager->IsOpened<StartGamePopup>());
        const Events events = NewEvents();
        // One round sends exactly three events in this order: shown, started, cancelled. The type
        // must be the same in all three.
        EXPECT_EQ(events, (Events{{"block_start_popup_show", "type=" + c.type},
                                  {"block_start_popup_action", "type=" + c.type, "action=start"},
                                  {"block_start_popup_action", "type=" + c.type, "action=cancel"}}));
        // After the first round seen is 3 and the opener must have counted 1, the show event
        // alone. So its handler ran before the start action was reported. In the second round the
        // numbers are 6 and 4.
        EXPECT_EQ(sentWhenOpenerRan, seen - 2);
        Steps(40);  // disposed: the next opening makes a new pop-up
    }

    StartGamePopup* popup = manager->GetWindow<StartGamePopup>();
    popup->Initialize(3, true);
    ShowAndSettle(*popup);
    popup->OnCloseButtonClicked();  // the back key
    Steps(20);
    EXPECT_FALSE(manager->IsOpened<StartGamePopup>());
    // Only the last event is compared, because this opening also sent its show event. The back key
    // reports "close", where the exit button reports "cancel".
    EXPECT_EQ(NewEvents().back(),
              (std::vector<std::string>{"block_start_popup_action", "type=continue", "action=close"}));
}

// A statistics card that keeps what it was given.
class RecordingCard : public Statistics::AStatisticView {
  public:
    // Keeps the title alone, which is enough to tell which entry a card received. A card that was
    // never filled keeps an empty one.
    void Initialize(const Statistics::StatisticViewData& viewData) override { title = viewData.Title; }
    std::string title;
};

TEST_F(GamePopupsTest, StatisticsPopupFillsCardsInOrderAndHidesTheSpareOnes) {
    auto popupTemplate = AddWindow<Statistics::StatisticsPopup>("StatisticsPopup", WindowLayersEnum::Popup);
    // Three cards face first two entries and then four, which covers both a spare card and a
    // surplus entry.
    for (int i = 0; i < 3; ++i)
        popupTemplate->StatisticViews.emplace_back(
            &AddChild<RecordingCard>(ui::RequireRectTransform(*popupTemplate), "Card"));
    struct Case {
        std::vector<std::string> entries;
        std::vector<bool> shown;
        std::vector<std::string> titles;
    };
    // With two entries the third card is hidden and its title stays empty. With four, the cards
    // show the first three and "Classes" is left out.
    const Case cases[] = {
        {{"Themes", "Daily"}, {true, true, false}, {"Themes", "Daily", ""}},
        {{"Themes", "Daily", "Quiz", "Classes"}, {true, true, true}, {"Themes", "Daily", "Quiz"}},
    };
    for (const Case& c : cases) {
        auto* popup = manager->GetWindow<Statistics::StatisticsPopup>();
        std::vector<Statistics::StatisticViewData> entries;
        for (const std::string& title : c.entries)
            entries.push_back({engine::Color::White(), title, "completed", "solved", 1, 2});
        popup->Initialize(entries);
        std::vector<bool> shown;
        std::vector<std::string> titles;
        // Reads the cards in the order of the pop-up's own list, so the comparison also proves
        // that entries are placed in order.
        for (const auto& card : popup->StatisticViews) {
            shown.push_back(card->GetGameObject().ActiveSelf());
            // The cast holds because all cards in this template were added as RecordingCard.
            titles.push_back(static_cast<RecordingCard&>(*card).title);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(titles, c.titles);
    }
}

TEST_F(GamePopupsTest, LoadingPopupRaisesOnCloseOnlyWhenItClosesItself) {
    auto popupTemplate = AddWindow<Loadings::LoadingLevelPopup>("LoadingLevelPopup", WindowLayersEnum::Popup);
    auto& loader =
        AddChild<Animations::LoaderLevelAnimation>(ui::RequireRectTransform(*popupTemplate), "Loader");
    // Gives the loader one point to animate; the test later expects its sequence to be playing.
    loader.Points.emplace_back(&ui::CreateUiObject("Point", &loader.GetTransform()));
    popupTemplate->SetLoaderAnimation(&loader);

    struct Case {
        const char* closedBy;
        int onCloseRuns;
    };
    // Both rows end with the pop-up closed and differ in who closes it. Closing through the
    // manager must leave OnClose silent, while the pop-up's own close raises it once.
    for (const Case& c : {Case{"the level loader", 0}, Case{"the player", 1}}) {
        SCOPED_TRACE(c.closedBy);
        int runs = 0;
        auto* popup = manager->GetWindow<Loadings::LoadingLevelPopup>();
        popup->OnClose().Add([&] { ++runs; });
        ShowAndSettle(*popup);
        auto* playing = popup->GetGameObject().GetComponentInChildren<Animations::LoaderLevelAnimation>();
        // Shows that the loading animation is running while the pop-up is open.
        EXPECT_TRUE(playing->CurrentSequence().IsPlaying());
        if (c.onCloseRuns == 0)
            manager->Close<Loadings::LoadingLevelPopup>();
        else
            popup->OnCloseButtonClicked();
        Steps(60);
        EXPECT_FALSE(manager->IsOpened<Loadings::LoadingLevelPopup>());
        // Counted after the steps, so a call that comes late, during the closing animation, is
        // included.
        EXPECT_EQ(runs, c.onCloseRuns);
    }
}

TEST_F(GamePopupsTest, DailyUnlockPopupCelebratesReportsItsCloseAndTellsWhenDestroyed) {
    auto popupTemplate = AddWindow<DailyUnlockPopup>("DailyUnlockPopup", WindowLayersEnum::Popup);
    ui::RectTransform& root = ui::RequireRectTransform(*popupTemplate);
    // The pop-up does not look for its parts itself; they are handed over on the template before a
    // window is made from it.
    popupTemplate->SetParts(&AddChild<ui::Button>(root, "OpenDaily"),
                            &AddChild<Animations::ConfettiAnimation>(root, "Confetti"));

    auto* popup = manager->GetWindow<DailyUnlockPopup>();
    int destroyed = 0;
    popup->Destroyed().Add([&] { ++destroyed; });
    auto* confetti = popup->GetGameObject().GetComponentInChildren<Animations::ConfettiAnimation>(true);
    // Checked before showing, so the later check proves that showing started the confetti.
    EXPECT_FALSE(confetti->IsPlaying());
    ShowAndSettle(*popup);
    EXPECT_TRUE(confetti->IsPlaying());

    popup->OnCloseButtonClicked();
    // The close is reported at once, but the window still exists while it closes. The destroyed
    // count is therefore 0 here and 1 after the steps.
    EXPECT_EQ(NewEvents(), (Events{{"daily_mode_popup_action", "action=close"}}));
    EXPECT_EQ(destroyed, 0);
    Steps(60);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(GamePopupsTest, TheDailyWelcomeShowsItsTextsAndItsOpenButton) {
    // Uses the shipped template, so this covers its layout and wiring, which the hand-built one
    // above leaves out.
    config->AddWindow("DailyUnlockPopup", BuildDailyUnlockPopupTemplate());
    auto* popup = manager->GetWindow<DailyUnlockPopup>();
    ASSERT_NE(popup->OpenDailyButton(), nullptr);
    // Compares addresses: the button the opener gets must be the very one placed in the panel.
    EXPECT_EQ(popup->GetTransform().Find("Panel/Button") , &popup->OpenDailyButton()->GetTransform());
    // The paths must match the object names in the template. Any wording passes as long as it is
    // not empty.
    for (const char* path : {"Panel/Title", "Panel/Text", "Panel/Button/Text"})
        EXPECT_FALSE(popup->GetTransform().Find(path)->GetGameObject().GetComponent<ui::Text>()->GetText().empty())
            << path;
    int opened = 0;
    // The opener's handler is attached before the pop-up is shown and must survive showing.
    popup->OpenDailyButton()->OnClick().Add([&] { ++opened; });
    ShowAndSettle(*popup);
    EXPECT_TRUE(popup->GetGameObject().GetComponentInChildren<Animations::ConfettiAnimation>(true)->IsPlaying());
    popup->OpenDailyButton()->OnClick().Invoke();
    EXPECT_EQ(opened, 1);
}

TEST_F(GamePopupsTest, TrophyClaimPlaysWinOnShowAndClaimsOnceAfterTapOnClose) {
    config->AddWindow("TrophyClaimPopup", BuildTrophyClaimPopupTemplate());

    auto* popup = manager->GetWindow<TrophyClaimPopup>();
    // Sounds and the claim go into one list, so their order relative to each other is checked as
    // well as their number.
    std::vector<std::string> heard;
    popup->OnPlayWinSound().Add([&](std::string sound) { heard.push_back("sound " + sound); });
    popup->ClaimButtonClicked().Add([&] { heard.push_back("claim"); });
    auto sprite = engine::render::SpriteLibrary::Load("icon_calendar");
    popup->Init(sprite, "Solve every puzzle of the month");
    auto* shownText =
        popup->GetTransform().Find("Panel/Description")->GetGameObject().GetComponent<ui::Text>();
    EXPECT_EQ(shownText->GetText(), "Solve every puzzle of the month");
    // Expects the same sprite that was passed in, not just some picture.
    EXPECT_EQ(
        popup->GetTransform().Find("Panel/Trophy")->GetGameObject().GetComponent<ui::Image>()->GetSprite(),
        sprite);

    auto* confetti = popup->GetGameObject().GetComponentInChildren<Animations::ConfettiAnimation>(true);
    ASSERT_NE(confetti, nullptr);
    ShowAndSettle(*popup);
    // Showing plays the win sound and claims nothing yet.
    EXPECT_EQ(heard, (std::vector<std::string>{"sound win"}));
    EXPECT_TRUE(confetti->IsPlaying());
    // The ordinary close also counts as claiming: the tap sound comes first, then a single claim,
    // and the window is gone after the steps.
    popup->OnCloseButtonClicked();
    Steps(60);
    EXPECT_EQ(heard, (std::vector<std::string>{"sound win", "sound tap", "claim"}));
    EXPECT_FALSE(manager->IsOpened<TrophyClaimPopup>());
}

TEST_F(GamePopupsTest, RacingPopoverShowsItsTextsAndEitherButtonOnlyCloses) {
    auto popupTemplate = AddWindow<PopoverWithoutBanner>("PopoverWithoutBanner", WindowLayersEnum::Popover);
    ui::RectTransform& root = ui::RequireRectTransform(*popupTemplate);
    // Leaves the "no" button unset but still provides its label, so the label's text can be
    // checked without a button.
    PopoverWithoutBanner::Parts parts;
    parts.yesButton = &AddChild<ui::Button>(root, "Yes");  // no "no" button: it is optional
    parts.titleText = &AddChild<ui::Text>(root, "Title");
    parts.descriptionText = &AddChild<ui::Text>(root, "Description");
    parts.yesButtonText = &AddChild<ui::Text>(root, "YesText");
    parts.noButtonText = &AddChild<ui::Text>(root, "NoText");
    popupTemplate->SetParts(parts);

    // No data is passed in; the popover fills its labels by itself.
    auto* popover = manager->GetWindow<PopoverWithoutBanner>();
    ShowAndSettle(*popover);
    std::vector<std::string> texts;
    for (ui::Text* text : popover->GetGameObject().GetComponentsInChildren<ui::Text>(true))
        texts.push_back(text->GetText());
    // The labels come in the order they were added above: title, description, yes, no. The 20
    // stands where the text table has its placeholder.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Racing challenge",
                                        "Race other players: be the first to solve 20 puzzles and take "
                                        "the prize!",
                                        "Join", "Not now"}));
    popover->GetTransform().Find("Yes")->GetGameObject().GetComponent<ui::Button>()->OnClick().Invoke();
    Steps(20);
    EXPECT_FALSE(manager->IsOpened<PopoverWithoutBanner>());
    // Joining sends no analytics event; the click just closes the popover.
    EXPECT_TRUE(NewEvents().empty());
}

TEST_F(GamePopupsTest, RatingToolWindowTellsOnceThatItWasDestroyed) {
    AddWindow<RateUsPopupCheat>("RateUsPopupCheat", WindowLayersEnum::Popup);
    auto* window = manager->GetWindow<RateUsPopupCheat>();
    int destroyed = 0;
    // Uses a counter instead of a flag, so being told twice would fail the test too.
    window->OnDestroyed().Add([&] { ++destroyed; });
    ShowAndSettle(*window);
    window->OnCloseButtonClicked();
    Steps(60);
    EXPECT_EQ(destroyed, 1);
}

TEST(GamePopupTexts, EveryShippedTableTranslatesThePopUpsTexts) {
    // A missing key stops the test here. The loops below dereference the looked-up texts and rely
    // on every key being present.
    ASSERT_NO_FATAL_FAILURE(Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates(
        {StartGamePopup::KEY_CONTINUE, StartGamePopup::KEY_NEW_GAME, StartGamePopup::KEY_LEVEL,
         StartGamePopup::KEY_DESCRIPTION_NEW, StartGamePopup::KEY_DESCRIPTION_CONTINUE,
         PopoverWithoutBanner::KEY_TITLE, PopoverWithoutBanner::KEY_DESCRIPTION,
         PopoverWithoutBanner::KEY_YES, PopoverWithoutBanner::KEY_NO, TrophyClaimPopup::KEY_CLAIM,
         DailyUnlockPopup::KEY_TITLE, DailyUnlockPopup::KEY_TEXT, DailyUnlockPopup::KEY_OPEN}));
    const testing::ShippedTexts english("en");
    for (auto language : Orvanta::Localizations::AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = Orvanta::Localizations::AppLocalization::GetLanguageString(language);
        const testing::ShippedTexts table(code);
        // These texts carry a number, so a translation that lost its "{0}" would show the player a
        // sentence without it.
        for (const char* key : {StartGamePopup::KEY_LEVEL, StartGamePopup::KEY_DESCRIPTION_NEW,
                                PopoverWithoutBanner::KEY_DESCRIPTION})
            EXPECT_NE(table.Find(key)->find("{0}"), std::string::npos)
                << code << ": " << key << " names no number";
        // English is left out because comparing it with itself would always fail. The level label
        // is not in this second list, so a language may word it as English does.
        if (code != "en") {
            for (const char* key :
                 {StartGamePopup::KEY_DESCRIPTION_NEW, PopoverWithoutBanner::KEY_DESCRIPTION})
                EXPECT_NE(*table.Find(key), *english.Find(key))
                    << code << ": " << key << " is not translated";
        }
    }
}

}  // namespace
}  // namespace Client::Game

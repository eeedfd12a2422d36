/*
 * Runs the real templates through the window manager and checks what a player would see: plate
 * looks, events, booster, progress and pop-ups. The fixture opens the quiz screen and records the
 * answers it reports. A test starts an animated call, lets it go with Forget and moves time on
 * with Steps, so the step counts decide which moment of an animation is checked. Taps are raised
 * on the widgets' click events, with no pointer input involved.
 */
#include "screens/windows/QuizWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/popups/StatisticsPopup.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/QuizWindowTemplate.h"
#include "screens/windows/StatisticsPopupTemplate.h"

namespace Client::Windows {
namespace {

using Widgets::PlateState;

// The position is the plate index. Mercury at 0 is the right answer in the reveal test, and Mars
// at 3 is looked up by its index.
const std::vector<std::string> kAnswers = {"Mercury", "Venus", "Earth", "Mars"};

class QuizWindowTest : public testing::ScreensFixture {
  protected:
    // The templates must be registered before GetWindow can find the screen. The listener is added
    // before anything is shown, and the 30 steps give the opening time to play.
    QuizWindowTest() {
        LoadEnglish();
        config->AddWindow("QuizWindow", BuildQuizWindowTemplate());
        config->AddWindow("QuizMistakePopup", BuildQuizMistakePopupTemplate());
        config->AddWindow("StatisticsPopup", BuildStatisticsPopupTemplate());
        window = manager->GetWindow<QuizWindow>();
        window->OnAnswerSelected().Add([this](std::int32_t index) { selected.push_back(index); });
        window->Initialize(10);
        manager->Open(*window);
        Steps(30);
    }
    // Waits 120 steps, close to the 3 + 40 + 80 after which the arrival test finds the plates in
    // place and taking taps.
    void NewQuestion() {
        window->SetNewQuestionAsync("Which planet is closest to the Sun?", kAnswers).Forget();
        Steps(120);
    }
    std::vector<PlateState> Looks() const {
        std::vector<PlateState> looks;
        for (const auto& item : window->AnswerItems())
            looks.push_back(item->State());
        return looks;
    }
    // Raises the click event directly and so goes past the button itself. When such a tap has no
    // effect, it is the window that ignored it.
    void TapPlate(int index) { window->AnswerItems()[index]->OnClick().Invoke(index); }

    QuizWindow* window = nullptr;
    std::vector<std::int32_t> selected;
};

TEST_F(QuizWindowTest, PlatesArriveOneAfterAnotherAndTakeTapsOnlyOnceTheQuestionHasArrived) {
    // Started by hand instead of through NewQuestion, which would run past the moments this test
    // looks at.
    window->SetNewQuestionAsync("Which planet is closest to the Sun?", kAnswers).Forget();
    Steps(3);
    TapPlate(0);
    EXPECT_TRUE(selected.empty()) << "a tap during the change is ignored";
    EXPECT_FALSE(window->AnswersTakeTaps());

    // The hide takes 0.3 s (plus 0.18 s of stagger); then the plates come in 0.06 s apart.
    Steps(40);
    // A plate at rest has an x of 0. Midway through the arrival a smaller x therefore means a
    // plate that is further along.
    const float first = engine::ui::RequireRectTransform(*window->AnswerItems()[0]).AnchoredPosition().x;
    const float third = engine::ui::RequireRectTransform(*window->AnswerItems()[2]).AnchoredPosition().x;
    EXPECT_LT(first, third) << "the first plate is further in than the third";
    Steps(80);
    for (const auto& item : window->AnswerItems())
        EXPECT_FLOAT_EQ(engine::ui::RequireRectTransform(*item).AnchoredPosition().x, 0);
    EXPECT_TRUE(window->AnswersTakeTaps());
    EXPECT_TRUE(window->BoosterOn());
    EXPECT_EQ(window->AnswerItems()[3]->Text(), "Mars");
    Render("quiz_window_question");

    TapPlate(1);
    EXPECT_EQ(selected, std::vector<std::int32_t>{1});
    EXPECT_EQ(Looks(), (std::vector<PlateState>{PlateState::Idle, PlateState::Choose, PlateState::Idle,
                                                PlateState::Idle}));
}

TEST_F(QuizWindowTest, ARevealColoursOnlyTheChosenPlate) {
    // Both rounds use one window and 0 is right in both. The second round expects plate 0 to be
    // Idle again, so it also checks that a new question clears the Correct look of the first.
    for (int chosen : {0, 2}) {
        NewQuestion();
        std::vector<bool> sounds;
        const auto handler = window->OnPlayCarrentSound().Add([&](bool right) { sounds.push_back(right); });
        TapPlate(chosen);
        window->AnswerButton()->OnClick().Invoke();
        window->RevealCorrectAnswer(0).Forget();
        Steps(40);
        // For a choice of 2 this becomes Idle, Idle, Wrong, Idle: the right plate is not pointed
        // out to the player.
        std::vector<PlateState> expected(4, PlateState::Idle);
        expected[chosen] = chosen == 0 ? PlateState::Correct : PlateState::Wrong;
        EXPECT_EQ(Looks(), expected);
        EXPECT_EQ(sounds, std::vector<bool>{chosen == 0});
        if (chosen == 0)
            Render("quiz_window_right_answer");
        // The handler refers to a list that ends with this pass of the loop, so it must be gone
        // before the next pass raises the event.
        window->OnPlayCarrentSound().Remove(handler);
    }
}

TEST_F(QuizWindowTest, TheBoosterAndARestoreRemoveAnswersAndKeepTheConfirmButtonInStep) {
    NewQuestion();
    TapPlate(2);
    window->ApplyBoost({2, 3});
    EXPECT_FALSE(window->BoosterOn());
    EXPECT_EQ(Looks()[2], PlateState::Disable);
    EXPECT_FALSE(window->AnswerButton()->IsInteractable()) << "the chosen answer was removed";
    TapPlate(0);
    EXPECT_TRUE(window->AnswerButton()->IsInteractable());

    struct Case {
        std::vector<std::int32_t> removed;
        int chosen;
        bool boosterAfter;
    };
    // The second case follows the first on the same window, so it also shows that a restore can
    // switch the booster back on. A chosen index of -1 must leave the confirm button off.
    for (const Case& test : {Case{{0, 3}, -1, false}, Case{{3}, 1, true}}) {
        window->RestoreQuestionAsync("Restored?", kAnswers, 4, test.chosen, test.removed).Forget();
        Steps(60);
        EXPECT_EQ(window->BoosterOn(), test.boosterAfter);
        EXPECT_EQ(window->AnswerButton()->IsInteractable(), test.chosen != -1);
        EXPECT_EQ(window->Progress()->Current(), 5);
        for (std::int32_t index : test.removed)
            EXPECT_EQ(Looks()[index], PlateState::Disable);
    }
}

TEST_F(QuizWindowTest, TheBoostBadgeTheProgressCounterAndTheBackKey) {
    window->SetCountBoost(0);
    EXPECT_EQ(window->BoostBadgeText(), "Ad");
    window->SetCountBoost(3);
    EXPECT_EQ(window->BoostBadgeText(), "3");

    // The index counts from zero: 2 fills the third item, and the counter then reads 3.
    window->SetProgressAsync(2).Forget();
    Steps(10);
    EXPECT_EQ(window->Progress()->Items()[2]->Fill() < 1, true) << "still filling";
    Steps(30);
    EXPECT_FLOAT_EQ(window->Progress()->Items()[2]->Fill(), 1);
    EXPECT_EQ(window->Progress()->Current(), 3);

    int backs = 0;
    const auto handler = window->OnSystemBackButtonClick().Add([&] { ++backs; });
    window->OnCloseButtonClicked();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(manager->IsOpened<QuizWindow>());
    // The handler counts into a local variable, so it is taken off before that variable goes away.
    window->OnSystemBackButtonClick().Remove(handler);
}

TEST_F(QuizWindowTest, TheMistakePopupAndTheStatisticsPopupAsTheyShow) {
    NewQuestion();
    auto* mistake = manager->GetWindow<Game::Quizzes::QuizMistakePopup>();
    // Question index 2 of 10, so ten items are expected and the marks belong on the third.
    mistake->Initialize(2, 10);
    manager->Open(*mistake);
    Steps(40);
    Render("quiz_mistake_popup");
    ASSERT_EQ(mistake->ProgressItems().size(), 10u);
    // The cast to a reference throws if the item is of another type, so a wrong item fails the
    // test here instead of being read as something else.
    EXPECT_TRUE(dynamic_cast<Widgets::QuizProgressMistakeItem&>(*mistake->ProgressItems()[2]).MarksShown());
    // Clears the mistake pop-up away so that it is not in the second picture.
    manager->CloseAllPopUpsFast();

    auto* statistics = manager->GetWindow<Game::Statistics::StatisticsPopup>();
    statistics->Initialize(
        {{engine::Color::FromBytes(49, 143, 217), "Levels", "Levels completed", "Words solved", 12, 60},
         {engine::Color::FromBytes(67, 216, 171), "Quizzes", "Quizzes completed", "Questions answered", 2,
          13}});
    manager->Open(*statistics);
    Steps(40);
    Render("statistics_popup");
}

}  // namespace
}  // namespace Client::Windows

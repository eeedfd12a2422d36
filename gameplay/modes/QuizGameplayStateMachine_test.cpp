#include "gameplay/modes/QuizGameplayStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <set>

#include "core/container/ContainerExtensions.h"
#include "engine/random/Random.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/modes/QuizGameplay.h"
#include "gameplay/modes/testing/GameFlowFixture.h"
#include "gameplay/settings/ISettingsService.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Client::GameLifecycle::testing {
namespace {

namespace pb = com::orvanta::quintavo;
using Modes::QuizGameplay;
using Modes::QuizGameplayContext;
using Modes::QuizGameplayStateMachine;
using Orvanta::Ads::RewardResult;
using Orvanta::UI::WindowLayersEnum;

// The run of a quiz of `count` questions (right answer 1 of four), kept in memory; each step is journalled.
class InMemoryQuiz final : public Modes::IQuizDataService {
  public:
    // Question i has key 9000 + i, place i and the text "Question i+1", so the question at index 2
    // reads "Question 3" in the journal.
    InMemoryQuiz(Journal& journal, int count) : _journal(journal) {
        quiz.set_key(900);
        for (int i = 0; i < count; ++i) {
            pb::QuizQuestion& question = (*quiz.mutable_questions())[9000 + i];
            question.set_key(9000 + i);
            question.set_prior(i);
            question.set_question("Question " + std::to_string(i + 1));
            for (const char* answer : {"a", "b", "c", "d"})
                question.add_answers(answer);
            question.set_rightanswerindex(1);
        }
        record.set_key(900);
        // Set by hand because -1 means that nothing is chosen, while 0 would read as the first
        // answer and make the gameplay restore the run.
        record.set_chooseanswer(-1);
    }
    const QuizData* CurrentQuiz() const override { return &quiz; }
    QuizProgressData* ProgressRecord() override { return &record; }
    bool IsRestart() const override { return restart; }
    std::int32_t QuantityCompletedLevels() const override { return completed; }
    std::vector<QuizQuestion> GetQuestions() const override {
        std::vector<QuizQuestion> questions;
        for (const auto& [key, question] : quiz.questions())
            questions.push_back(question);
        // A protobuf map iterates in no fixed order, so the questions are put in order by their
        // place.
        std::sort(questions.begin(), questions.end(),
                  [](const auto& a, const auto& b) { return a.prior() < b.prior(); });
        return questions;
    }
    std::int32_t GetAmountQuestions() const override { return quiz.questions_size(); }
    // This index and the "b" below repeat what the constructor puts into each question; change
    // them together.
    std::int32_t GetRightAnswerIndex() override { return 1; }
    std::string GetRightAnswer() override { return "b"; }
    void ChooseAnswer(std::int32_t index) override { record.set_chooseanswer(index); }
    // Adds to the wrong answers already there, so one that was ruled out earlier stays out.
    void UsedBooster(const std::vector<std::int32_t>& wrong) override {
        record.set_usedbooster(true);
        for (std::int32_t index : wrong)
            record.add_wronganswers(index);
    }
    void ShowMistakePopup() override { record.set_ismistake(true); }
    // Keeps the player on the same question with the failed answer ruled out. The wrong answer
    // left in the record is what makes the next start restore the question instead of showing it
    // as new.
    void ContinueProgress(std::int32_t wrong) override {
        _journal.push_back("continue progress " + std::to_string(wrong));
        record.set_ismistake(false);
        record.set_chooseanswer(-1);
        record.add_wronganswers(wrong);
    }
    // Moves to the next question with no choice and no answers ruled out, as both belonged to the
    // question just left.
    void AnswerRightQuestion() override {
        record.set_targetquestions(record.targetquestions() + 1);
        record.set_chooseanswer(-1);
        record.clear_wronganswers();
    }
    // Wipes the run but carries the restart count over the wipe, one higher: a first reset takes
    // it from 0 to 1.
    void ResetProgress(pb::RestartQuizReason reason) override {
        _journal.push_back("reset " + std::to_string(static_cast<int>(reason)));
        const int restarts = record.countoflevelrestarts();
        record = {};
        record.set_key(900);
        record.set_chooseanswer(-1);
        record.set_countoflevelrestarts(restarts + 1);
        record.set_restartquizreason(reason);
        restart = true;
    }
    void CompletedQuiz() override {
        _journal.push_back("quiz completed");
        ++completed;
    }
    engine::Task<> SetCurrentLevelWasStartedAndSaveAsync() override {
        record.set_wasstarted(true);
        co_return;
    }
    // Nothing to do, since the record the tests read is the live one.
    void SaveProgress() override {}

    pb::QuizData quiz;
    pb::QuizProgressData record;
    bool restart = false;
    int completed = 0;

  private:
    Journal& _journal;
};

// The quiz screen as a window whose animations end at once; its calls are journalled.
class StandInQuizWindow final : public Orvanta::UI::BaseWindow, public Modes::IQuizWindow {
  public:
    // Null until StandInQuizScreens hands the window out; Note writes nothing before that.
    Journal* journal = nullptr;
    std::string shownQuestion;
    // Starts at -2, which is neither an answer nor the -1 of no choice, so a window never restored
    // can be told from one restored without a choice.
    std::int32_t restoredChoice = -2;
    std::vector<std::int32_t> removed;
    std::string continueText;
    std::string badge;

    Orvanta::UI::BaseWindow& Window() override { return *this; }
    void Initialize(std::int32_t total) override { Note("initialize " + std::to_string(total)); }
    // Mirrors the badge as text: a zero balance reads "Ad", any other count its number.
    void SetCountBoost(std::int32_t count) override { badge = count == 0 ? "Ad" : std::to_string(count); }
    void SetFreeHintBadge(bool) override {}
    engine::Task<> SetNewQuestionAsync(std::string question, std::vector<std::string>) override {
        shownQuestion = question;
        Note("new " + question);
        co_return;
    }
    engine::Task<> RestoreQuestionAsync(std::string question, std::vector<std::string>, std::int32_t,
                                        std::int32_t chosen, std::vector<std::int32_t> wrong) override {
        shownQuestion = question;
        restoredChoice = chosen;
        // A restore replaces the list, while ApplyBoost adds to it.
        removed = wrong;
        Note("restore " + question);
        co_return;
    }
    engine::Task<> SetProgressAsync(std::int32_t) override { co_return; }
    void ApplyBoost(const std::vector<std::int32_t>& indexes) override {
        removed.insert(removed.end(), indexes.begin(), indexes.end());
    }
    engine::Task<> RevealCorrectAnswer(std::int32_t) override { co_return; }
    void SetTextContinueButton(const std::string& text) override { continueText = text; }
    void SetInteractive(bool) override {}
    void SetInteractable(bool) override {}
    engine::Event<std::int32_t>& OnAnswerSelected() override { return answerSelected; }
    engine::Event<>& OnAnswerConfirm() override { return answerConfirm; }
    engine::Event<>& OnNextQuestionClick() override { return nextQuestion; }
    engine::Event<>& OnBoostClick() override { return boost; }
    engine::Event<bool>& OnPlayCarrentSound() override { return sound; }
    engine::Event<>& OnSettingsClick() override { return settings; }
    engine::Event<>& OnExitClick() override { return exit; }
    engine::Event<>& OnSystemBackButtonClick() override { return back; }

    // Public so that a test can raise them directly, in place of the player's clicks.
    engine::Event<std::int32_t> answerSelected;
    engine::Event<> answerConfirm, nextQuestion, boost, settings, exit, back;
    engine::Event<bool> sound;

  private:
    void Note(std::string entry) {
        if (journal)
            journal->push_back(std::move(entry));
    }
};

class StandInQuizScreens final : public Modes::IQuizScreens {
  public:
    // Takes a function rather than the manager itself, so the manager is looked up at each call
    // and need not exist when this object is made.
    explicit StandInQuizScreens(std::function<Orvanta::UI::WindowsManager&()> manager, Journal& journal)
        : _manager(std::move(manager)), _journal(journal) {}
    Modes::IQuizWindow* GetQuizWindow() override {
        auto* window = _manager().GetWindow<StandInQuizWindow>();
        // Connects the window to the journal each time it is handed out. A null window is passed
        // on as it is, and StartAsync then does nothing.
        if (window)
            window->journal = &_journal;
        return window;
    }
    void OpenExitConfirmation(std::function<void()> onExit, std::function<void()>) override {
        _journal.push_back("exit confirmation");
        // Held, not run: the confirmation stays pending until a test calls confirmExit.
        confirmExit = std::move(onExit);
    }
    std::function<void()> confirmExit;

  private:
    std::function<Orvanta::UI::WindowsManager&()> _manager;
    Journal& _journal;
};

class JournalClasses final : public Modes::IQuizClasses {
  public:
    explicit JournalClasses(Journal& journal) : _journal(journal) {}
    bool IsEnabled() const override { return enabled; }
    engine::Event<>& OnProgressPopupClosed() override { return closed; }
    // Declines as the classes do when they have nothing to show: closed first, then the refusal.
    bool OpenProgressPopupAfterQuiz(std::function<void()>) override {
        _journal.push_back("classes pop-up");
        // The caller gets both the event and the refusal. Were each of them to open the menu it
        // would open twice, which the win test's count of one "main menu" entry rules out.
        closed.Invoke();
        return false;
    }
    bool enabled = false;
    engine::Event<> closed;

  private:
    Journal& _journal;
};

// Keeps the event, the action and the level, and drops the quiz's key, so entries compare as short
// strings such as "quiz_mistake_show 3".
class JournalWindowsAnalytics final : public ::Client::Analytics::WindowsAnalyticsService {
  public:
    explicit JournalWindowsAnalytics(Journal& journal) : _journal(journal) {}
    void SendShowQuizMistakePopup(std::int64_t, std::int32_t level) override {
        _journal.push_back("quiz_mistake_show " + std::to_string(level));
    }
    void SendQuizMistakePopupAction(const std::string& action, std::int64_t, std::int32_t level) override {
        _journal.push_back("quiz_mistake_action " + action + " " + std::to_string(level));
    }
    void SendQuizCompletedShow(std::int64_t, std::int32_t level) override {
        _journal.push_back("quiz_completed_show " + std::to_string(level));
    }

  private:
    Journal& _journal;
};

class NoSettings final : public Scripts::Game::ISettingsService {
  public:
    // Ignores the request. The interface returns its events by reference, so real ones must exist
    // even though this class raises none; the restart and the back-to-menu accessors share one.
    void OpenSettingsWindow(Scripts::Data::Place) override {}
    engine::Event<>& OnRestartLevelButtonClicked() override { return _e; }
    engine::Event<com::orvanta::quintavo::FontSize>& OnChangeFontSizeButtonClicked() override {
        return _font;
    }
    engine::Event<com::orvanta::quintavo::KeyboardType>& OnChangeKeyboardTypeButtonClicked() override {
        return _keyboard;
    }
    engine::Event<>& OnBackToMenuButtonClicked() override { return _e; }

  private:
    engine::Event<> _e;
    engine::Event<com::orvanta::quintavo::FontSize> _font;
    engine::Event<com::orvanta::quintavo::KeyboardType> _keyboard;
};

// A mark of the mistake pop-up that remembers how it was set.
class RecordingMark final : public Game::Quizzes::AQuizProgressMark {
  public:
    // Each call overwrites the state, so a mark set up first and then given a mistake reads
    // "mistake".
    void Initialize(bool isActive) override { state = isActive ? "passed" : "ahead"; }
    void SetMistake() override { state = "mistake"; }
    std::string state;
};

// Builds the pop-up in code, each part being an object under its root. With RecordingMark as the
// mark template, the marks in the pop-up's row can be cast back and their states read.
std::shared_ptr<Game::Quizzes::QuizMistakePopup> MistakePopupTemplate() {
    auto popup = Orvanta::UI::CreateWindowTemplate<Game::Quizzes::QuizMistakePopup>("QuizMistakePopup",
                                                                                    WindowLayersEnum::Popup);
    auto& root = engine::ui::RequireRectTransform(*popup);
    Game::Quizzes::QuizMistakePopup::Parts parts;
    parts.tryAgainButton =
        &engine::ui::CreateUiObject("TryAgain", &root).GetGameObject().AddComponent<engine::ui::Button>();
    parts.restartQuizButton =
        &engine::ui::CreateUiObject("Restart", &root).GetGameObject().AddComponent<engine::ui::Button>();
    parts.progressText =
        &engine::ui::CreateUiObject("Progress", &root).GetGameObject().AddComponent<engine::ui::Text>();
    parts.progressContainer = &engine::ui::CreateUiObject("Row", &root);
    parts.markTemplate =
        &engine::ui::CreateUiObject("Mark", &root).GetGameObject().AddComponent<RecordingMark>();
    popup->SetParts(parts);
    return popup;
}

class QuizGameplayTest : public GameFlowFixture {
  protected:
    // Registers the window templates and the services, builds the container, then sets the
    // fifty-fifty balance. A test that wants another balance must change the field before calling
    // this.
    void Start(int questions = 3) {
        quiz = std::make_shared<InMemoryQuiz>(journal, questions);
        // Kept when closed, as the game's quiz screen is.
        auto window = Orvanta::UI::CreateWindowTemplate<StandInQuizWindow>("StandInQuizWindow",
                                                                           WindowLayersEnum::Fullscreen);
        window->IsDestroyAfterClose = false;
        config->AddWindow("StandInQuizWindow", window);
        config->AddWindow("QuizMistakePopup", MistakePopupTemplate());
        screens = std::make_shared<StandInQuizScreens>(
            [this]() -> Orvanta::UI::WindowsManager& { return *manager; }, journal);
        Build(MakeVariant(machine, gameplay, context, [this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(quiz).As<Modes::IQuizDataService>();
            builder.RegisterInstance(screens).As<Modes::IQuizScreens>();
            builder.RegisterInstance(classes).As<Modes::IQuizClasses>();
            builder.RegisterInstance(windowsAnalytics).As<::Client::Analytics::WindowsAnalyticsService>();
            builder.RegisterInstance(std::make_shared<NoSettings>()).As<Scripts::Game::ISettingsService>();
            Orvanta::Core::Tools::Extensions::RegisterSingleton<
                ::Client::Currencies::FiftyFiftyHintCurrencyManager>(builder);
        }));
        // Comes after Build because the manager is a singleton of the container; Set then replaces
        // whatever amount it began with.
        fiftyFifty = container->Resolve<::Client::Currencies::FiftyFiftyHintCurrencyManager>();
        fiftyFifty->Set(balance, true);
    }
    // The steps let the start run through to the first question, so a test can read the window
    // straight after.
    void Open() {
        machine->Start({});
        Steps(90);
    }
    StandInQuizWindow& Window() { return *manager->GetWindow<StandInQuizWindow>(); }
    // The selection must come before the confirmation, since ConfirmAsync returns at once when
    // nothing is chosen. The steps let the reveal and the judgement finish.
    void Answer(int index) {
        Window().answerSelected.Invoke(index);
        Window().answerConfirm.Invoke();
        Steps(2);
    }
    // Compares whole entries, so "new Question 1" does not match "new Question 10".
    bool Journalled(const std::string& entry) const {
        return std::count(journal.begin(), journal.end(), entry) > 0;
    }
    Game::Quizzes::QuizMistakePopup* Mistake() {
        return manager->GetWindow<Game::Quizzes::QuizMistakePopup>();
    }

    // The default covers a use of the booster; 0 sends it to an advertisement.
    int balance = 3;
    std::shared_ptr<QuizGameplayStateMachine> machine = std::make_shared<QuizGameplayStateMachine>();
    std::shared_ptr<QuizGameplay> gameplay = std::make_shared<QuizGameplay>();
    std::shared_ptr<QuizGameplayContext> context = std::make_shared<QuizGameplayContext>();
    std::shared_ptr<InMemoryQuiz> quiz;
    std::shared_ptr<StandInQuizScreens> screens;
    std::shared_ptr<JournalClasses> classes = std::make_shared<JournalClasses>(journal);
    std::shared_ptr<JournalWindowsAnalytics> windowsAnalytics =
        std::make_shared<JournalWindowsAnalytics>(journal);
    std::shared_ptr<::Client::Currencies::FiftyFiftyHintCurrencyManager> fiftyFifty;
};

// Starts the same machine on four records. The first shows no trace of play and must give a new
// question; each of the others carries a single trace, a choice, a removed answer or a later
// question, which alone must be enough for a restore.
TEST_F(QuizGameplayTest, AFreshQuizShowsANewQuestionAndASavedOneIsRestored) {
    struct Case {
        const char* name;
        int target;
        int chosen;
        std::vector<int> wrong;
        std::string shown;
    };
    const Case cases[] = {
        {"fresh", 0, -1, {}, "new Question 1"},
        {"chosen only", 0, 2, {}, "restore Question 1"},
        {"answers removed", 0, -1, {0}, "restore Question 1"},
        {"a later question", 2, -1, {}, "restore Question 3"},
    };
    Start();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        quiz->record.set_targetquestions(test.target);
        quiz->record.set_chooseanswer(test.chosen);
        quiz->record.clear_wronganswers();
        for (int index : test.wrong)
            quiz->record.add_wronganswers(index);
        // Emptied for each case, so a match can only come from this run.
        journal.clear();
        Open();
        EXPECT_TRUE(Journalled(test.shown));
        // Checked only where the case has a choice: the window is kept between the runs and still
        // holds the value of its last restore.
        if (test.chosen != -1) {
            EXPECT_EQ(Window().restoredChoice, test.chosen);
        }
    }
    EXPECT_EQ(ads->InterstitialPlacements().front(), "quiz_start");
    // Four runs, each counted once, whether as a start or as a continuation.
    EXPECT_EQ(CountEvents("game_start") + CountEvents("game_continue"), 4);
}

// Plays a two-question quiz to the win twice, with the classes off and then on. Whichever way the
// end takes, the main menu must open exactly once.
TEST_F(QuizGameplayTest, RightAnswersLeadToTheWinAndOneMenuOpeningWithOrWithoutTheClasses) {
    for (bool classesOn : {false, true}) {
        SCOPED_TRACE(classesOn ? "classes on" : "classes off");
        journal.clear();
        // Only the first pass builds the container; the second reuses it, so it also shows that
        // the machine and the gameplay can be run again.
        if (!quiz)
            Start(2);
        // The first pass leaves the record at question 2 of 2, past the last index. Without a
        // fresh record the second pass would have no question to show.
        quiz->record = {};
        quiz->record.set_key(900);
        quiz->record.set_chooseanswer(-1);
        classes->enabled = classesOn;
        Open();
        // The kept window still holds "continue" from the first pass, which would spoil the check
        // that an empty confirmation changes nothing.
        Window().continueText.clear();
        Window().answerConfirm.Invoke();  // nothing chosen: nothing happens
        Steps(2);
        EXPECT_EQ(Window().continueText, "");
        Answer(1);
        EXPECT_EQ(Window().continueText, "next_question");
        Window().nextQuestion.Invoke();
        Steps(2);
        EXPECT_EQ(Window().shownQuestion, "Question 2");
        // On the last question a right answer changes only the button's text; the win waits for
        // the next-question click below.
        Answer(1);
        EXPECT_EQ(Window().continueText, "continue");
        Window().nextQuestion.Invoke();
        Steps(5);
        EXPECT_TRUE(Journalled("quiz completed"));
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "main menu"), 1);
        // Both entries must be present with the classes on and absent with them off.
        EXPECT_EQ(Journalled("quiz_completed_show 2"), classesOn);
        EXPECT_EQ(Journalled("classes pop-up"), classesOn);
    }
    EXPECT_EQ(ads->InterstitialPlacements().back(), "quiz_completed");
    EXPECT_EQ(CountEvents("game_word_end"), 0) << "no word analytics registered in this scope";
}

// Fails the third of ten questions: the index is 2, the right answer 1 and the given one 3. The
// pop-up's row must have one mark for each question of the quiz, not just for those reached.
TEST_F(QuizGameplayTest, AWrongAnswerOpensTheMistakePopupWithTheRowUpToTheQuestion) {
    Start(10);
    quiz->record.set_targetquestions(2);
    Open();
    Answer(3);

    EXPECT_EQ(quiz->record.totalwronganswers(), 1);
    EXPECT_TRUE(quiz->record.ismistake());
    // The level counts from 1, so index 2 is reported as 3.
    EXPECT_TRUE(Journalled("quiz_mistake_show 3"));
    ASSERT_NE(Mistake(), nullptr);
    std::vector<std::string> marks;
    for (const auto& mark : Mistake()->ProgressItems())
        marks.push_back(dynamic_cast<RecordingMark&>(*mark).state);
    std::vector<std::string> expected(10, "ahead");
    // Marks 0 and 1 are the questions answered, mark 2 is the failed one, and the remaining seven
    // stay "ahead".
    expected[0] = expected[1] = "passed";
    expected[2] = "mistake";
    EXPECT_EQ(marks, expected);
}

// Fails the first question, presses "try again" and gives each advertisement result in turn. A
// finished one continues on the same question with answer 3 ruled out, no video or no connection
// only brings a notice, and a cancelled or disabled one resets the run. The last two also replay,
// unlike the booster, which does nothing on those results.
TEST_F(QuizGameplayTest, TheMistakePopupsTryAgainActsOnTheAdvertisementsResult) {
    struct Case {
        RewardResult result;
        std::string journalled;
        bool replayed;
    };
    const Case cases[] = {
        {RewardResult::Finished, "continue progress 3", true},
        {RewardResult::NotReady, "no video 7", false},
        {RewardResult::NoRewardNoInter, "no video 7", false},
        {RewardResult::NoInternet, "no internet 7", false},
        {RewardResult::Canceled, "reset 2", true},
        {RewardResult::DisabledVideo, "reset 2", true},
    };
    Start(3);
    // From here on advertisements stay open until the test answers them, so it can choose the
    // result.
    ads->HoldAnswers();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.journalled);
        quiz->record = {};
        quiz->record.set_key(900);
        quiz->record.set_chooseanswer(-1);
        quiz->record.set_wasstarted(true);
        // Closes what the previous case may have left open, until none remains, so that it cannot
        // answer into this run.
        while (ads->CloseInterstitial(false)) {
        }
        machine->Start({});
        Steps(2);
        // The new run's own interstitials are held as well and must be closed before the question
        // can appear.
        while (ads->CloseInterstitial(false)) {
        }
        Steps(60);
        Answer(3);
        // Cleared after the wrong answer, so the entries checked below come from the pop-up and
        // what follows it, not from the question's first showing.
        journal.clear();
        Mistake()->TryAgainButton()->OnClick().Invoke();
        // Also proves that the button asked for a rewarded advertisement: with none pending the
        // test stops here.
        ASSERT_TRUE(ads->AnswerRewarded(test.result));
        Steps(2);
        EXPECT_TRUE(Journalled(test.journalled));
        EXPECT_TRUE(Journalled("quiz_mistake_action again 1"));
        while (ads->CloseInterstitial(false)) {
        }
        Steps(5);
        // Either form counts as a replay. After a reset the record is blank and the question is
        // new; after a continuation the ruled-out answer makes it a restore.
        EXPECT_EQ(Journalled("new Question 1") || Journalled("restore Question 1"), test.replayed);
        // Where only a notice is shown, the quiz screen must not be set up again either.
        EXPECT_FALSE(Journalled("initialize 3") && !test.replayed);
    }
}

// With a zero balance the click goes to an advertisement. The right answer is 1, so 0, 2 and 3 can
// be taken and two of them must go.
TEST_F(QuizGameplayTest, TheFiftyFiftyTakesWrongAnswersPaidByTheBalanceOrAnAdvertisement) {
    balance = 0;
    Start(3);
    Open();
    EXPECT_EQ(Window().badge, "Ad");
    ads->HoldAnswers();
    Window().boost.Invoke();
    // No steps follow: the fifty-fifty is added, spent and applied inside this call, and the
    // checks can read the result at once.
    ASSERT_TRUE(ads->AnswerRewarded(RewardResult::Finished));
    EXPECT_EQ(fiftyFifty->Get(), 0) << "the advertisement's fifty-fifty is spent at once";
    ASSERT_EQ(Window().removed.size(), 2u) << "two of the three wrong answers";
    // The right answer must stay, whichever two the random source picks.
    for (int index : Window().removed)
        EXPECT_NE(index, 1);
    EXPECT_TRUE(quiz->record.usedbooster());
    EXPECT_EQ(ads->RewardedPlacements().back(), "quiz_fifty_fifty");
}

// Each row pairs the candidates with the number to be taken. The five rows cover every branch:
// none, one and four come back whole, two give one, and three give two.
TEST(QuizFiftyFiftyTest, TakesOneOfTwoTwoOfThreeAndAllOfAnyOtherCount) {
    // A fixed seed repeats the same draws in each run, and the checks hold for any draw, as they
    // look at the count and the membership and not at which answers were picked.
    engine::MersenneRandomSource random(7);
    const std::pair<std::vector<std::int32_t>, size_t> cases[] = {
        {{}, 0}, {{3}, 1}, {{0, 2}, 1}, {{0, 2, 3}, 2}, {{0, 2, 3, 4}, 4}};
    for (const auto& [candidates, taken] : cases) {
        const auto result = QuizGameplay::TakeForFiftyFifty(candidates, random);
        EXPECT_EQ(result.size(), taken) << candidates.size() << " candidates";
        for (std::int32_t index : result)
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), index), candidates.end());
        // A set drops repeats, so equal sizes mean that no answer was taken twice.
        EXPECT_EQ(std::set<std::int32_t>(result.begin(), result.end()).size(), result.size());
    }
}

}  // namespace
}  // namespace Client::GameLifecycle::testing

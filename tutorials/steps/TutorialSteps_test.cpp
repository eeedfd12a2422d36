/*
 * Tests how saved progress selects the lesson's steps, how the runner sequences them, and two
 * helpers of the step base that parse key ids and recognise letters still to type. The selection
 * and letter tests share a five-letter mapping and a builder for progress messages. The runner
 * tests use fake steps that write each call to a shared journal, so the order of calls can be
 * compared as a list of strings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/AppFixture.h"
#include "tutorials/steps/ATutorialStep.h"
#include "tutorials/steps/TutorialStepKind.h"
#include "tutorials/steps/TutorialStepsRunner.h"

namespace Client::Scripts::Data::Tutorials {
namespace {

namespace pb = com::orvanta::quintavo;
using Kind = TutorialStepKind;

// The level of "sun" and "moon": s=0 u=1 n=2 m=3 o=4.
Gameplay::LettersMapping Mapping() {
    Gameplay::LettersMapping mapping(5);
    int number = 0;
    for (char16_t letter : u"SUNMO")
        if (letter)
            mapping.TryAdd(letter, number++);
    return mapping;
}

// Completed numbers go into the repeated field; filled ones become map keys with a dummy value.
pb::ThemeLevelProgressData Progress(const std::vector<int>& completed, const std::vector<int>& filled = {}) {
    pb::ThemeLevelProgressData progress;
    for (int number : completed)
        progress.add_completedlettersindexes(number);
    for (int number : filled)
        (*progress.mutable_filledletters())[number] = "x";
    return progress;
}

// The letter rules read the current language, which needs an App.
class TutorialStepListTest : public engine::testing::AppFixture {};

TEST_F(TutorialStepListTest, TheStepsFollowFromTheSavedProgress) {
    const std::vector<std::string> words = {"sun", "moon", "nos", "sums"};
    struct Case {
        const char* name;
        pb::ThemeLevelProgressData progress;
        std::vector<Kind> steps;
    };
    // By number the words are sun = 0 1 2, moon = 3 4 4 2, nos = 2 4 0 and sums = 0 1 3 0. Numbers
    // 2, 3 and 4 complete "moon" but not "sun", so the count stays 0 and the second step is still
    // due. All five numbers complete all four words, so no step is left.
    const std::vector<Case> cases = {
        {"fresh", Progress({}), {Kind::First, Kind::Second, Kind::Third, Kind::Fourth, Kind::Fifth}},
        {"letters typed, no word complete",
         Progress({0, 2}, {1}),
         {Kind::Second, Kind::Third, Kind::Fourth, Kind::Fifth}},
        {"the first word", Progress({0, 1, 2}), {Kind::Third, Kind::Fourth, Kind::Fifth}},
        {"a later word only", Progress({2, 3, 4}), {Kind::Second, Kind::Third, Kind::Fourth, Kind::Fifth}},
        {"the first two", Progress({0, 1, 2, 3, 4}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int completed = CountCompletedTutorialWords(words, c.progress, Mapping());
        EXPECT_EQ(TutorialStepsFor(c.progress, completed), c.steps);
    }
    EXPECT_EQ(CountCompletedTutorialWords({"sun", "moon", "mo"}, Progress({0, 1, 2, 3, 4}), Mapping()), 3);
    // The count is passed in directly here: two words lead to the fourth step and three to the
    // fifth.
    EXPECT_EQ(TutorialStepsFor(Progress({0}), 2), (std::vector<Kind>{Kind::Fourth, Kind::Fifth}));
    EXPECT_EQ(TutorialStepsFor(Progress({0}), 3), (std::vector<Kind>{Kind::Fifth}));
}

// A step that completes when the test says so, journaling its calls.
class JournalStep final : public ATutorialStep {
  public:
    JournalStep(int id, std::vector<std::string>& journal) : ATutorialStep({}), _id(id), _journal(journal) {}
    int AnalyticsStepId() const override { return _id; }
    void Initialize() override { _journal.push_back("init " + std::to_string(_id)); }
    engine::Task<> RunStepAsync() override {
        _journal.push_back("run " + std::to_string(_id));
        // Keeps the run pending until the test resolves the source, or fails it with an exception.
        co_await action.GetTask();
    }
    engine::Task<> CleanupAsync() override {
        _journal.push_back("cleanup " + std::to_string(_id));
        co_return;
    }
    // The runner waits for the flag; resolving the source merely lets the suspended run come to
    // its end.
    void Complete() {
        IsCompleted = true;
        action.TrySetResult();
    }

    engine::TaskCompletionSource<> action;

  private:
    int _id;
    // A reference, so the journal must outlive the step.
    std::vector<std::string>& _journal;
};

class TutorialStepsRunnerTest : public engine::testing::AppFixture {
  protected:
    // Returns the steps as the runner takes them and also keeps them in made under their concrete
    // type, so a test can complete or fail them. Repeated calls append to made.
    std::vector<std::shared_ptr<ATutorialStep>> MakeSteps(std::initializer_list<int> ids) {
        std::vector<std::shared_ptr<ATutorialStep>> steps;
        for (int id : ids)
            steps.push_back(made.emplace_back(std::make_shared<JournalStep>(id, journal)));
        return steps;
    }
    void OnFinished(int id) { journal.push_back("finished " + std::to_string(id)); }

    // Declared before made, so it is destroyed after the steps held there, which refer to it.
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<JournalStep>> made;
};

TEST_F(TutorialStepsRunnerTest, EachStepRunsToItsCompletionThenReportsAndCleansUpSkippingCompletedOnes) {
    auto steps = MakeSteps({1, 2, 3});
    // Step 2 is completed in advance and must leave no trace in the journal.
    made[1]->IsCompleted = true;
    auto run = RunTutorialStepsAsync(steps, {}, [this](int id) { OnFinished(id); });
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"init 1", "run 1"}))
        << "waits for the step's own completion";
    // The next frame has to finish step 1, pass over step 2 and start step 3. If step 3 had not
    // started by the time it is completed below, the runner would skip it and "init 3" would be
    // absent.
    made[0]->Complete();
    Step();
    made[2]->Complete();
    Step();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"init 1", "run 1", "finished 1", "cleanup 1", "init 3",
                                                 "run 3", "finished 3", "cleanup 3"}));
}

TEST_F(TutorialStepsRunnerTest, TheWindowsCancellationOrAFailedStepEndsTheRun) {
    engine::CancellationTokenSource window;
    auto steps = MakeSteps({1, 2});
    auto cancelled = RunTutorialStepsAsync(steps, window.Token(), [this](int id) { OnFinished(id); });
    // Cancelled while step 1 is still waiting, so the run must end as cancelled.
    window.Cancel();
    Step();
    EXPECT_TRUE(cancelled.IsCanceled());

    // Drops the entries that the cancelled run's first step has written.
    journal.clear();
    auto failing = MakeSteps({4, 5});
    auto failed = RunTutorialStepsAsync(failing, {}, [this](int id) { OnFinished(id); });
    // Index 2 is the step with id 4, since made still holds the two steps of the cancelled run.
    made[2]->action.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    Step();
    EXPECT_NE(failed.Exception(), nullptr) << "failed";
    // The failed step is neither reported nor cleaned up, and step 5 never starts.
    EXPECT_EQ(journal, (std::vector<std::string>{"init 4", "run 4"}));
}

class TutorialStepTest : public TutorialStepListTest {};

TEST_F(TutorialStepTest, AnIdNamesARowAndAColumnOfTheKeyboard) {
    struct Case {
        int id, row, col;
        bool valid;
    };
    // An id is the row times 100 plus the column: 311 is row 3, column 11. Ids 112 and 400 are
    // rejected but still give their row and column, while -1 gives zeros.
    for (const Case& c : std::vector<Case>{{0, 0, 0, true},
                                           {311, 3, 11, true},
                                           {112, 1, 12, false},
                                           {400, 4, 0, false},
                                           {-1, 0, 0, false}}) {
        SCOPED_TRACE(c.id);
        // Starting values that no case expects show that both outputs are written even when
        // parsing fails.
        int row = -5, col = -5;
        EXPECT_EQ(ATutorialStep::TryParseSimpleId(c.id, row, col), c.valid);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(col, c.col);
    }
}

// The smallest concrete step, there only so that the base's letter check can be called.
class LetterStep final : public ATutorialStep {
  public:
    using ATutorialStep::ATutorialStep;
    int AnalyticsStepId() const override { return 2; }
    engine::Task<> RunStepAsync() override { co_return; }
};

TEST_F(TutorialStepTest, OnlyALetterWithANumberThatIsNeitherCompletedNorFilledIsStillToType) {
    const Gameplay::LettersMapping mapping = Mapping();
    // The letter "s" is completed and "u" is filled, "n" is neither, and "x" has no number in the
    // mapping.
    pb::ThemeLevelProgressData progress = Progress({0}, {1});
    TutorialStepContext context;
    context.lettersMapping = &mapping;
    context.themeLevelProgressData = &progress;
    const LetterStep step(context);
    struct Case {
        const char* letter;
        bool toType;
    };
    for (const Case& c :
         std::vector<Case>{{"s", false}, {"u", false}, {"n", true}, {"N", true}, {"x", false}}) {
        SCOPED_TRACE(c.letter);
        // Starts at 7 so that both outcomes are seen to overwrite it: -1 for a letter to type
        // without a key, 0 for a rejected letter.
        int index = 7;
        EXPECT_EQ(step.IsInsertedLetter(c.letter, index), c.toType);
        EXPECT_EQ(index, c.toType ? -1 : 0) << "no data service: no key";
    }
    // Without progress data even "n", accepted above, is refused.
    TutorialStepContext noProgress = context;
    noProgress.themeLevelProgressData = nullptr;
    int index = 0;
    EXPECT_FALSE(LetterStep(noProgress).IsInsertedLetter("n", index));
}

}  // namespace
}  // namespace Client::Scripts::Data::Tutorials

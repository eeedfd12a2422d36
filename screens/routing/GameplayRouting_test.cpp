/*
 * Checks the level starts against fake machines that record the arguments they receive, so no
 * level is really played. The tests cover which machine a start reaches, what it adds to the
 * stored count, which arguments it carries, when the quiz analytics mode is chosen and what
 * happens when a machine throws. The fixture hands the same machine objects to the routing and to
 * the tests, which is how a test sees what a start did or makes one fail.
 */
#include "screens/routing/GameplayRouting.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "screens/routing/PendingGameplayMachine.h"
#include "screens/routing/testing/AnalyticsModes.h"

namespace Client::Routing {
namespace {

using StartArgs = GameplayRouting::StartArgs;

// A machine that runs a check of the caller's when it is started, then keeps the start.
template <class TArgs>
class CheckedMachine final : public PendingGameplayMachine<TArgs> {
  public:
    CheckedMachine() : PendingGameplayMachine<TArgs>("checked") {}
    void Start(TArgs args) override {
        // The hook runs before the base class records the start. It can look at the state at that
        // moment, and if it throws, the start is not recorded.
        if (onStart)
            onStart();
        PendingGameplayMachine<TArgs>::Start(std::move(args));
    }
    std::function<void()> onStart;
};

// Members are built in the order they are declared, so the machines and the user service have to
// stand above the routing that receives them.
class GameplayRoutingTest : public engine::testing::AppFixture {
  protected:
    int StartedLevels() { return user->StartedLevelsCount.GetVisibleValue(); }

    // Captures the log for the length of a test, which lets the failure test search it for
    // messages.
    engine::ScopedLogCapture log;
    std::shared_ptr<CheckedMachine<StartArgs>> main = std::make_shared<CheckedMachine<StartArgs>>();
    std::shared_ptr<CheckedMachine<QuizStartArgs>> quiz = std::make_shared<CheckedMachine<QuizStartArgs>>();
    std::shared_ptr<CheckedMachine<StartArgs>> daily = std::make_shared<CheckedMachine<StartArgs>>();
    std::shared_ptr<CheckedMachine<StartArgs>> tutorial = std::make_shared<CheckedMachine<StartArgs>>();
    std::shared_ptr<GameplayRouting::UserDataService> user = std::make_shared<GameplayRouting::UserDataService>(
        std::make_shared<GameplayRouting::UserDataService::UserDataProvider>());
    testing::AnalyticsModes modes;
    GameplayRouting routing{main, quiz, daily, tutorial, user};
};

// Runs the modes twice, once continued and once new, through one table and in one fixture, so
// counts build up from case to case and are compared with the values just before each start.
TEST_F(GameplayRoutingTest, EachStartReachesItsOwnMachineAndOnlyANewGameIsCounted) {
    struct Case {
        std::string name;
        std::function<bool()> start;
        std::function<size_t()> starts;
        bool isNew;
    };
    const std::vector<Case> cases = {
        {"main", [&] { return routing.StartGame(false, std::nullopt); }, [&] { return main->Starts().size(); },
         false},
        {"main new", [&] { return routing.StartGame(true, "leaderboard"); },
         [&] { return main->Starts().size(); }, true},
        {"daily", [&] { return routing.StartDailyGame(false, "daily"); }, [&] { return daily->Starts().size(); },
         false},
        {"daily new", [&] { return routing.StartDailyGame(true, std::nullopt); },
         [&] { return daily->Starts().size(); }, true},
        {"quiz", [&] { return routing.StartQuizGame(3, false); }, [&] { return quiz->Starts().size(); }, false},
        {"quiz new", [&] { return routing.StartQuizGame(4, true); }, [&] { return quiz->Starts().size(); },
         true},
        {"tutorial", [&] { return routing.StartTutorialGame(false); },
         [&] { return tutorial->Starts().size(); }, false},
        {"tutorial new", [&] { return routing.StartTutorialGame(true); },
         [&] { return tutorial->Starts().size(); }, true},
    };
    for (const Case& c : cases) {
        const int countBefore = StartedLevels();
        const size_t startsBefore = c.starts();
        // The sum over all four machines catches a start that reaches a second machine as well,
        // which the case's own counter would miss.
        const size_t allBefore =
            main->Starts().size() + quiz->Starts().size() + daily->Starts().size() + tutorial->Starts().size();
        EXPECT_TRUE(c.start()) << c.name;
        EXPECT_EQ(c.starts(), startsBefore + 1) << c.name;
        EXPECT_EQ(main->Starts().size() + quiz->Starts().size() + daily->Starts().size() +
                      tutorial->Starts().size(),
                  allBefore + 1)
            << c.name << " started one machine only";
        // GetVisibleValue is read here, while the check after the loop reads the preferences, so
        // both the live and the stored count are covered.
        EXPECT_EQ(StartedLevels(), countBefore + (c.isNew ? 1 : 0)) << c.name;
    }
    // Four of the eight cases are new games, each adding 1, so a count that began at 0 ends at 4.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("slc", 0), 4) << "the count is stored";
}

TEST_F(GameplayRoutingTest, TheStartArgumentsCarryOnlyWhereTheGameWasOpenedFromOrTheQuizNumber) {
    routing.StartGame(false, "leaderboard");
    routing.StartDailyGame(false, std::nullopt);
    routing.StartQuizGame(7, false);
    routing.StartTutorialGame(false);

    // The fields other than OpenFrom must keep their defaults, which shows that the routing fills
    // in nothing of its own.
    const StartArgs& mainArgs = main->Starts().at(0);
    EXPECT_EQ(mainArgs.OpenFrom, "leaderboard");
    EXPECT_EQ(mainArgs.LevelId, 0);
    EXPECT_FALSE(mainArgs.ThemeName.has_value());
    EXPECT_FALSE(mainArgs.IsForceNewGame);
    EXPECT_FALSE(daily->Starts().at(0).OpenFrom.has_value());
    EXPECT_EQ(quiz->Starts().at(0).LevelIndex, 7);
    EXPECT_EQ(quiz->Starts().at(0).LevelId, 0);
    EXPECT_FALSE(quiz->Starts().at(0).IsReplay);
    EXPECT_FALSE(tutorial->Starts().at(0).OpenFrom.has_value());
}

TEST_F(GameplayRoutingTest, TheQuizModeIsSelectedBeforeTheQuizMachineStartsAndOnlyForTheQuiz) {
    std::string seenAtStart;
    // The mode is noted inside the start, because reading it afterwards could not tell whether it
    // was set before or after the machine ran.
    quiz->onStart = [&] { seenAtStart = testing::AnalyticsModes::Current(); };
    routing.StartGame(true, std::nullopt);
    routing.StartDailyGame(true, std::nullopt);
    // Checked before the quiz starts, since from then on the mode is no longer "none".
    EXPECT_EQ(testing::AnalyticsModes::Current(), "none") << "the main and daily starts select no mode";
    routing.StartQuizGame(1, true);

    EXPECT_EQ(seenAtStart, "quiz");
}

TEST_F(GameplayRoutingTest, AMachineThatThrowsIsLoggedAndItsStartAnswersFalse) {
    main->onStart = [] { throw std::runtime_error("prepare failed"); };
    EXPECT_FALSE(routing.StartGame(true, std::nullopt));
    // The first search matches the routing's own message with the mode in it, the second the text
    // of the thrown exception, so both must reach the log.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "The main level did not start"));
    EXPECT_TRUE(log->Contains("prepare failed"));

    EXPECT_TRUE(routing.StartDailyGame(false, std::nullopt)) << "the other machines are unaffected";
}

}  // namespace
}  // namespace Client::Routing

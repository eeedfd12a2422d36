/*
 * Checks the conversion of the old leaderboard and of a half-played level. Small builders make the
 * source records in memory, and the providers turn them into progress messages. The leaderboard
 * tests cover points, classes, opponent ids and a missing board. The level test changes one record
 * step by step, so its later checks depend on the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "migration/providers/MigrationLeaderboardProvider.h"
#include "migration/providers/ReactLevelProgressProvider.h"
#include "migration/testing/ConversionFixture.h"
#include "model/leaderboard/LeaderboardTime.h"

namespace Client::Scripts::React::Providers {
namespace {

using Migrations::MigrationLeaderboardProvider;
namespace pb = com::orvanta::quintavo;

TEST(LeaderboardConversionTest, PointsGiveTopicsAndQuizCountsGiveClasses) {
    // The thresholds 100, 200, 400, 900 and 1400 belong to the higher topic: 899 points still give
    // 3 and 900 give 4. Negative points count as topic 0.
    const std::vector<std::pair<int, int>> topics{{-10, 0}, {0, 0},   {99, 0},  {100, 1},  {200, 2},
                                                  {400, 3}, {899, 3}, {900, 4}, {1400, 5}, {150, 1}};
    for (const auto& [points, expected] : topics)
        EXPECT_EQ(MigrationLeaderboardProvider::GetCurrentTopicFromPoints(points), expected) << points;

    MigrationLeaderboardProvider provider(nullptr);
    // Class counts match exactly and are not lower bounds: 10 and 12 quizzes have classes of their
    // own, but 11 falls back to CLASS_J.
    const std::vector<std::pair<int, pb::ClassType>> classes{{0, pb::CLASS_J},
                                                             {1, pb::CLASS_J},
                                                             {10, pb::CLASS_A},
                                                             {11, pb::CLASS_J},
                                                             {12, pb::CLASS_CANDIDATE_EXPERT},
                                                             {28, pb::CLASS_SENIOR_MAGISTER},
                                                             {30, pb::CLASS_J}};
    for (const auto& [quizzes, expected] : classes)
        EXPECT_EQ(provider.GetClassesRankBots(quizzes), expected) << quizzes;
}

Models::ReactLeaderboard BoardOf(int users) {
    Models::ReactLeaderboard board;
    board.UserPoints = 640;
    board.UserName = "Ada";
    board.LastLeaderboardUpdate = 0;
    board.LeaderboardUsers.emplace();
    for (int i = 0; i < users; ++i) {
        Models::PersistFiles::LeaderboardUser user;
        user.Points = 100 * i;
        user.MaxLevel = i;
        // Opponents with an even index get class data with 12 quizzes and the others none, so one
        // board covers both cases.
        if (i % 2 == 0) {
            user.ClassData.emplace();
            user.ClassData->Quizzes = 12;
        }
        board.LeaderboardUsers->push_back(user);
    }
    return board;
}

class LeaderboardBoardTest : public Testing::ConversionFixture {};

TEST_F(LeaderboardBoardTest, EveryOpponentGetsItsOwnIdEvenBeyondTheRange) {
    MigrationLeaderboardProvider provider(nullptr);
    for (int users : {10, 150, 170}) {
        SCOPED_TRACE(users);
        const auto [progress, name] = provider.SyncLeaderboardData(BoardOf(users), 4);
        ASSERT_EQ(progress.bots_size(), users);
        // A set drops repeated ids, so its size equals the number of opponents only if no id
        // occurs twice.
        std::set<int> ids;
        for (const auto& bot : progress.bots())
            ids.insert(bot.id());
        EXPECT_EQ(ids.size(), static_cast<size_t>(users));
        EXPECT_GE(*ids.begin(), 1);
        // Up to 150 opponents draw from 1 to 150; the ones beyond take 151, 152 and so on.
        if (users > MigrationLeaderboardProvider::MaxBotId) {
            // With 170 distinct ids, none below 1 and the largest 170, the range from 1 to 170 is
            // filled without gaps.
            EXPECT_EQ(*ids.rbegin(), users);
        } else {
            EXPECT_LE(*ids.rbegin(), MigrationLeaderboardProvider::MaxBotId);
        }
        EXPECT_EQ(name, "Ada");
    }
    const auto [progress, name] = provider.SyncLeaderboardData(BoardOf(3), 4);
    EXPECT_EQ(progress.user().score(), 640);
    // The player's topic is the argument 4; the 640 points would give 3 by the thresholds.
    EXPECT_EQ(progress.user().currenttopics(), 4);
    EXPECT_EQ(progress.user().rank(), pb::RANG_GOLD);
    EXPECT_EQ(progress.bots(2).currenttopics(), 2);
    EXPECT_EQ(progress.bots(0).classrank(), pb::CLASS_CANDIDATE_EXPERT);
    // An opponent without class data gets the same class as one with zero quizzes.
    EXPECT_EQ(progress.bots(1).classrank(), pb::CLASS_J);
    // 0 ms is 1970-01-01 00:00 UTC, which is 02:00 on the fixture's local clock.
    const engine::DateTime local = pb::LastUpdateLocal(progress);
    EXPECT_EQ(local.Year(), 1970);
    EXPECT_EQ(local.Hour(), 2);
}

// No board was written for the test, and each folder kind must answer with an empty message and an
// absent name, without throwing.
TEST_F(LeaderboardBoardTest, AMissingBoardGivesAnEmptyProgressAndNoName) {
    MigrationLeaderboardProvider provider(storage);
    for (auto folder :
         {Enums::TypeReactFolder::Persist, Enums::TypeReactFolder::Backup, Enums::TypeReactFolder::Data}) {
        const auto [progress, name] = Await(provider.GetLeaderboardDataAsync(
            folder, Orvanta::Localizations::SystemLanguageOrvanta::French, 2));
        EXPECT_EQ(progress.bots_size(), 0);
        EXPECT_FALSE(name);
    }
}

Models::ReactSymbol Symbol(const char* value, const char* correct, int index, bool correctState = false) {
    Models::ReactSymbol symbol;
    symbol.Value = value;
    symbol.Correct = correct;
    symbol.Index = index;
    symbol.IsCorrectState = correctState;
    return symbol;
}

TEST(LevelProgressConversionTest, LettersAndCaretComeFromTheSymbolsAndTheActiveWord) {
    Models::ReactLevelData level;
    // Symbols are looked up by key, while Index gives the letter's place in the level. Of these
    // five only the letters at 1 and 4 are kept.
    level.Symbols.emplace();
    (*level.Symbols)["a"] = Symbol("S", "S", 1, true);
    (*level.Symbols)["b"] = Symbol("X", "S", 1);  // the same index again: the first one stands
    (*level.Symbols)["c"] = Symbol("?", "U", 2);  // unknown value
    (*level.Symbols)["d"] = Symbol("N", "?", 3);  // unknown answer
    (*level.Symbols)["e"] = Symbol("P", "P", 4);
    level.TableWords.emplace();
    Models::QuestionWordData word;
    // The word lists symbol keys, not letters. The active key e stands at position 2 counted from
    // zero, which gives the caret; c counts as a place although its value is unknown.
    word.SymbolsList = std::vector<std::string>{"a", "c", "e"};
    level.TableWords->push_back(word);
    level.ActiveTableWordIndex = 0;
    level.ActiveId = "e";
    level.ElapsedTime = 4;

    ReactLevelProgressProvider provider;
    const auto progress = provider.GetEngineLevelProgress(level);
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->filledletters().size(), 2u);
    EXPECT_EQ(progress->filledletters().at(1), "S");
    EXPECT_EQ(progress->filledletters().at(4), "P");
    // Only the first symbol has its correct state set, so the letter at 4 is filled but not
    // completed, even though it equals its answer.
    EXPECT_EQ(std::vector<int>(progress->completedlettersindexes().begin(),
                               progress->completedlettersindexes().end()),
              std::vector<int>{1});
    EXPECT_EQ(progress->caretletterindexinword(), 2);
    EXPECT_TRUE(progress->wasstarted());

    level.ActiveTableWordIndex = 5;  // beyond the four-word table: no caret
    // The word index is passed on as it stands, even out of range; only the caret falls back to 0.
    EXPECT_EQ(provider.GetEngineLevelProgress(level)->wordindex(), 5);
    EXPECT_EQ(provider.GetEngineLevelProgress(level)->caretletterindexinword(), 0);

    // A completed level has no progress left to carry over, so the result is absent.
    level.LevelCompleted = true;
    EXPECT_FALSE(provider.GetEngineLevelProgress(level));
    // The flag is cleared first, so that the missing table alone explains the next absent result.
    level.LevelCompleted = false;
    level.TableWords.reset();
    EXPECT_FALSE(provider.GetEngineLevelProgress(level));
    EXPECT_FALSE(provider.GetEngineLevelProgress(std::nullopt));
}

}  // namespace
}  // namespace Client::Scripts::React::Providers

/*
 * Checks the bot rules against scripted time and randomness: a manual wall clock sets the local
 * hour, and a queue of numbers replaces the random source. A test whose call draws queues the
 * numbers beforehand, in the order the provider takes them, then compares the result. The number
 * and order of draws are therefore part of what is checked, and a provider that draws differently
 * fails even if its bots look plausible. One test runs on a plain App instead and checks ranges
 * and distinct ids.
 */
#include "services/providers/BotsDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>

#include "engine/testing/AppFixture.h"
#include "engine/time/TimeSpan.h"
#include "engine/time/WallClock.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;

// Gives the numbers it was handed, in turn; a draw beyond them fails the test.
class QueuedRandom final : public engine::IRandomSource {
  public:
    // Counts the draw even when the queue is empty, and then gives 0 so that the call under test
    // can finish after the failure is recorded.
    std::uint32_t NextUInt32() override {
        ++draws;
        if (numbers.empty()) {
            ADD_FAILURE() << "an unexpected random draw";
            return 0;
        }
        std::uint32_t next = numbers.front();
        numbers.pop_front();
        return next;
    }
    // The number that engine::Random::Value turns into this value.
    void Value(double value) {
        // The scale is the largest 32-bit number, so 1.0 is a possible draw and the tests can
        // reach the very end of a range. Rounding goes to the nearest integer: 0.25 becomes
        // 1073741824.
        numbers.push_back(static_cast<std::uint32_t>(std::llround(value * 4294967295.0)));
    }
    // Queued unscaled, for draws that pick a position in a range: 5 within ranks 0 to 7 gives rank
    // 5, and 1 within 17 to 18 gives 18.
    void Index(std::uint32_t index) { numbers.push_back(index); }

    std::deque<std::uint32_t> numbers;
    int draws = 0;
};

// A base class rather than members of the fixture: bases are built in the order they are listed,
// so the clock and the random source exist before AppFixture's constructor receives them. As
// fixture members they would be built after it.
struct ScriptedDevice {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::shared_ptr<QueuedRandom> random = std::make_shared<QueuedRandom>();
};

// The local zone is two hours ahead of UTC, so that a provider reading the UTC hour is caught.
class BotsDataProviderTest : protected ScriptedDevice, public engine::testing::AppFixture {
  protected:
    BotsDataProviderTest()
        : AppFixture({.wallClock = clock,
                      .timeZone = engine::TimeZone::Fixed(engine::TimeSpan::FromHours(2)),
                      .random = random}) {}

    // Sets the local time of day.
    void At(int hour, int minute = 0) {
        // The wanted local time is written as if it were UTC, then moved back by the zone's two
        // hours to get the real instant. At(7) sets 05:00 UTC; At(0, 30) sets 22:30 UTC on the day
        // before.
        clock->Set(DateTime(2026, 3, 10, hour, minute, 0, DateTimeKind::Utc).ToTimePoint() -
                   std::chrono::hours(2));
    }
    // The score is made to fit the topics and the rank is left unset, so a test about stale values
    // must overwrite them itself.
    static pb::LeaderBoardBotData Bot(int maxTopics, int currentTopics) {
        pb::LeaderBoardBotData bot;
        bot.set_id(1);
        bot.set_maxtopics(maxTopics);
        bot.set_currenttopics(currentTopics);
        bot.set_score(BotsDataProvider::CalculateScore(currentTopics));
        return bot;
    }

    BotsDataProvider bots;
};

// Tries the first and the last hour of the bands, so a checkpoint that takes effect an hour early
// or late is noticed.
TEST_F(BotsDataProviderTest, TheMinimumShareFollowsTheLocalHour) {
    const std::vector<std::pair<int, int>> bands = {{0, 0},   {7, 0},   {8, 20},  {10, 20}, {11, 40},
                                                    {15, 40}, {16, 50}, {18, 50}, {19, 80}, {23, 80}};
    for (auto [hour, share] : bands) {
        At(hour, 30);
        EXPECT_EQ(bots.GetMinRequiredTopicsForCurrentTime(), share) << hour << ":30";
    }
}

// Exact products must not be rounded up: 20% of 5 stays 1 and 80% of 5 stays 4, while 40% of 3 is
// 1.2 and becomes 2.
TEST_F(BotsDataProviderTest, TheMinimumTopicsAreTheCeilingOfTheShare) {
    // share -> the minimum for ceilings 1 to 5
    const std::vector<std::pair<int, std::vector<int>>> table = {{0, {0, 0, 0, 0, 0}},
                                                                 {20, {1, 1, 1, 1, 1}},
                                                                 {40, {1, 1, 2, 2, 2}},
                                                                 {50, {1, 1, 2, 2, 3}},
                                                                 {80, {1, 2, 3, 4, 4}}};
    for (const auto& [share, minimums] : table)
        for (int ceiling = 1; ceiling <= 5; ++ceiling)
            EXPECT_EQ(BotsDataProvider::MinTopics(share, ceiling), minimums[ceiling - 1])
                << share << "% of " << ceiling;
}

// At 19:00 the share is 80%, so a ceiling of 5 demands 4 topics. The bot goes from 2 straight to
// 4, and its score and rank follow from the new topics.
TEST_F(BotsDataProviderTest, ABotBelowItsMinimumIsLiftedWithoutARandomStep) {
    At(19);
    pb::LeaderBoardBotData bot = Bot(5, 2);
    std::vector<pb::LeaderBoardBotData> list{bot};
    bots.UpdateBotsProgress(list, 0);
    EXPECT_EQ(list[0].currenttopics(), 4);
    EXPECT_EQ(list[0].score(), 900);
    EXPECT_EQ(list[0].rank(), pb::RANG_GOLD);
    EXPECT_EQ(random->draws, 0);
}

// The minimum for 80% of 3 is also 3, so neither a lift nor a step applies. The wrong score and
// rank set here must still be replaced by those of 3 topics.
TEST_F(BotsDataProviderTest, ABotAtItsCeilingKeepsItsTopicsAndGetsItsScoreAgain) {
    pb::LeaderBoardBotData bot = Bot(3, 3);
    bot.set_score(0);
    bot.set_rank(pb::RANG_GOLD);
    bots.UpdateBotProgress(bot, 0, 80);
    EXPECT_EQ(bot.currenttopics(), 3);
    EXPECT_EQ(bot.score(), 400);
    EXPECT_EQ(bot.rank(), pb::RANG_SILVER);
    EXPECT_EQ(random->draws, 0);
}

// The upper bounds are exclusive: for a bot behind, 0.2499 still gives 2 but 0.25 gives 1. Each
// case queues one number and the call must take exactly that one; a leftover would shift the cases
// after it.
TEST_F(BotsDataProviderTest, TheRandomStepDependsOnTheStandingAgainstThePlayersScore) {
    struct Case {
        int botScore;
        int playerScore;
        double value;
        int step;
    };
    const int player = BotsDataProvider::CalculateScore(3);  // 400
    const std::vector<Case> cases = {                        // behind: +2 below 25, +1 below 70
                                     {200, player, 0.0, 2},
                                     {200, player, 0.2499, 2},
                                     {200, player, 0.25, 1},
                                     {200, player, 0.6999, 1},
                                     {200, player, 0.70, 0},
                                     {200, player, 1.0, 0},
                                     // level: +2 below 20, +1 below 70
                                     {400, player, 0.1999, 2},
                                     {400, player, 0.20, 1},
                                     {400, player, 0.6999, 1},
                                     {400, player, 0.70, 0},
                                     // ahead: +2 below 5, +1 below 55
                                     {900, player, 0.0499, 2},
                                     {900, player, 0.05, 1},
                                     {900, player, 0.5499, 1},
                                     {900, player, 0.55, 0}};
    for (const Case& c : cases) {
        random->Value(c.value);
        EXPECT_EQ(bots.GetTopicChangeByCategory(1, c.botScore, c.playerScore), c.step)
            << c.botScore << " against " << c.playerScore << " at " << c.value;
    }
}

// Before 8:00 the share is 0, so nothing is lifted and the step decides. The bot's 200 is behind
// 900, the draw gives 2 + 2 = 4, and the ceiling cuts it to 3 before the score is worked out.
TEST_F(BotsDataProviderTest, ARandomStepStopsAtTheCeiling) {
    At(7);
    pb::LeaderBoardBotData bot = Bot(3, 2);
    random->Value(0.0);  // +2
    bots.UpdateBotProgress(bot, 900, bots.GetMinRequiredTopicsForCurrentTime());
    EXPECT_EQ(bot.currenttopics(), 3);
    EXPECT_EQ(bot.score(), 400);
}

TEST_F(BotsDataProviderTest, CreatedBotsTakeTheShuffledIdsInOrder) {
    At(7);
    // Every shuffle draw picks index 0, so the list becomes 2, 3, 4, ... 150, 1.
    for (int i = 0; i < 149; ++i)
        random->Index(0);
    // Three draws per bot, all taken before the first bot moves: the ceiling, the class band, then
    // the rank within that band.
    for (int i = 0; i < 3; ++i) {
        random->Value(0.0);  // ceiling 1
        random->Value(0.0);  // the first class band
        random->Index(5);    // rank 5 of 0..7
    }
    // Moving comes last, with one draw per bot. Score 0 against player score 0 is level, where 0.9
    // lies past the 70% that gain a topic.
    for (int i = 0; i < 3; ++i)
        random->Value(0.9);  // no step
    std::vector<pb::LeaderBoardBotData> made = bots.CreateBots(3, 0);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(made[i].id(), i + 2);
        EXPECT_EQ(made[i].maxtopics(), 1);
        EXPECT_EQ(made[i].classrank(), 5);
        EXPECT_EQ(made[i].currenttopics(), 0);
    }
    // Together with the failure on an extra draw, this fixes the total at 149 + 9 + 3 = 161 draws.
    EXPECT_TRUE(random->numbers.empty());
}

// Nothing is scripted here, so it checks just what must hold for any draw at any hour. A repeated
// id would leave the set with fewer than nine entries.
TEST(BotsDataProviderSeeded, NineBotsHaveNineDifferentIdsInRange) {
    engine::App app;
    std::set<int> ids;
    for (const auto& bot : BotsDataProvider().CreateBots(9, 400)) {
        EXPECT_GE(bot.id(), 1);
        EXPECT_LE(bot.id(), 150);
        EXPECT_GE(bot.maxtopics(), 1);
        EXPECT_LE(bot.maxtopics(), 5);
        EXPECT_LE(bot.currenttopics(), bot.maxtopics());
        ids.insert(bot.id());
    }
    EXPECT_EQ(ids.size(), 9u);
}

// The chances add up to 15, 60, 95 and 100. A draw of 1.0 is below none of these sums and must
// fall back to the last band, ranks 17 to 18.
TEST_F(BotsDataProviderTest, TheClassRankDrawStaysOnTheLadderAtBothEnds) {
    random->Value(0.0);
    random->Index(0);
    EXPECT_EQ(bots.GetRandomClassRank(), 0);
    random->Value(1.0);  // beyond every band
    random->Index(1);
    EXPECT_EQ(bots.GetRandomClassRank(), 18);
    random->Value(1.0);
    random->Index(0);
    EXPECT_EQ(bots.GetRandomClassRank(), 17);
    random->Value(0.9999);
    random->Index(1);
    EXPECT_EQ(bots.GetRandomClassRank(), 18);
}

// The chances add up to 16, 36, 64, 89 and 100, and here a bound belongs to the lower ceiling:
// 0.16 still gives 1, and 0.1601 gives 2.
TEST_F(BotsDataProviderTest, CeilingsFollowTheirChances) {
    const std::vector<std::pair<double, int>> draws = {{0.0, 1},  {0.16, 1}, {0.1601, 2}, {0.36, 2},
                                                       {0.37, 3}, {0.64, 3}, {0.65, 4},   {0.89, 4},
                                                       {0.90, 5}, {1.0, 5}};
    for (auto [value, ceiling] : draws) {
        random->Value(value);
        EXPECT_EQ(bots.GetMaxTopicsForBot(), ceiling) << value;
    }
}

TEST_F(BotsDataProviderTest, ScoresAndMedalsByTopics) {
    const std::vector<std::tuple<int, int, pb::RankType>> table = {
        {-1, 0, pb::RANG_BRONZE},  {0, 0, pb::RANG_BRONZE},   {1, 100, pb::RANG_BRONZE},
        {2, 200, pb::RANG_BRONZE}, {3, 400, pb::RANG_SILVER}, {4, 900, pb::RANG_GOLD},
        {5, 1400, pb::RANG_GOLD}};
    for (auto [topics, score, rank] : table) {
        EXPECT_EQ(BotsDataProvider::CalculateScore(topics), score) << topics;
        EXPECT_EQ(BotsDataProvider::GetRank(topics), rank) << topics;
    }
}

// The manual clock stands still between calls, so a gap of exactly one hour can be tested, and it
// counts as passed. A last update in the future gives a negative gap, which does not.
TEST_F(BotsDataProviderTest, BotsNeedAMoveAfterAnHourOrWhenBelowTheMinimum) {
    const std::vector<pb::LeaderBoardBotData> behind{Bot(5, 1)};
    At(7, 30);
    const DateTime now = DateTime::Now();
    EXPECT_FALSE(bots.IsNeededMoveBots(now - engine::TimeSpan::FromMinutes(59), behind))
        << "no minimum before 8";
    EXPECT_TRUE(bots.IsNeededMoveBots(now - engine::TimeSpan::FromHours(1), behind));
    EXPECT_FALSE(bots.IsNeededMoveBots(now + engine::TimeSpan::FromHours(3), behind)) << "a clock set back";

    // With the last update at this very moment the hour rule is out, leaving the minimum of 4
    // topics out of 5: 1 is below it, 4 is not.
    At(19);
    EXPECT_TRUE(bots.IsNeededMoveBots(DateTime::Now(), behind));
    EXPECT_FALSE(bots.IsNeededMoveBots(DateTime::Now(), std::vector<pb::LeaderBoardBotData>{Bot(5, 4)}));
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider

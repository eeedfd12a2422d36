/*
 * Checks floor selection, the median helper and the remote reads that supply floor tables and
 * attempt counts. The plain tests run on a fixed five-entry table and literal lists. The remote
 * tests use the engine fixture and fetch chosen values first, then read them through
 * AdsEngineRemoteInfo, so the fetch has to precede the reads. Values of the wrong shape are
 * expected to fall back to an empty table or a default list.
 */
#include "ads/engine/data/FloorTable.h"

#include <gtest/gtest.h>

#include "ads/engine/data/AdsEngineRemoteInfo.h"
#include "ads/engine/data/MedianHelper.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "engine/log/Log.h"

namespace Orvanta::AdsEngine {
namespace {

const FloorTable kTable({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}});

// "id@level" per entry.
std::vector<std::string> Ids(const std::vector<FloorEntry>& entries) {
    // An entry without a level prints as 99, which no expected string holds, so a missing level
    // fails the comparison.
    std::vector<std::string> ids;
    for (const FloorEntry& entry : entries)
        ids.push_back(entry.AdUnitId + "@" + std::to_string(entry.Level.value_or(99)));
    return ids;
}

TEST(FloorTableTest, SelectAroundTakesTheNearestAboveAndBelow) {
    struct Case {
        float target;
        int up;
        int down;
        std::vector<std::string> ids;
    };
    // Target 0 leaves nothing at or below it and target 9 nothing above, so one side comes back
    // empty.
    const Case cases[] = {
        {2.5f, 1, 2, {"c@1", "b@-1", "a@-2"}}, {3, 1, 2, {"d@1", "c@-1", "b@-2"}},  // an equal floor is below
        {2.5f, 2, 1, {"c@1", "d@2", "b@-1"}},  {0, 1, 2, {"a@1"}},
        {9, 1, 2, {"e@-1", "d@-2"}},           {3, 0, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ids(kTable.SelectAround(c.target, c.up, c.down)), c.ids) << c.target;
    EXPECT_EQ(kTable.SelectAround(2.5f, 1, 0).front().Floor, 3.0f);
}

TEST(FloorTableTest, PickMiddleTakesTheLowerMiddleStrictlyBetweenTheBounds) {
    struct Case {
        float lower;
        float upper;
        std::optional<std::string> id;
    };
    // Bounds 4 and 5 are themselves floors of the table, yet nothing is picked, as both ends are
    // excluded.
    const Case cases[] = {
        {0, 10, "c"}, {1, 4, "b"},  // two between: the lower
        {2, 4, "c"},  {4, 5, std::nullopt}, {5, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        auto pick = kTable.PickMiddle(c.lower, c.upper);
        EXPECT_EQ(pick ? std::optional(pick->AdUnitId) : std::nullopt, c.id) << c.lower << ".." << c.upper;
    }
    EXPECT_EQ(kTable.GetFloor("d"), 4);
    EXPECT_EQ(kTable.GetFloor("z"), 0);
}

TEST(MedianHelperTest, MedianOfOddEvenAndEmptyLists) {
    // The last list sorts to 1, 2, 3, 10, whose middle pair gives (2 + 3) / 2 = 2.5.
    const std::pair<std::vector<double>, double> cases[] = {
        {{}, 0},
        {{4}, 4},
        {{3, 1, 2}, 2},
        {{1, 3, 2, 10}, 2.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MedianHelper::Median(c.first), c.second);
}

class EngineRemoteReadsTest : public testing::AdsEngineFixture {};

TEST_F(EngineRemoteReadsTest, FloorTablesAndAttemptsReadTheirJsonOrCountAsMissing) {
    FetchRemote({{"ads_multi_inters_config_gp", R"({"x": 2.5, "y": 7})"},
                 {"ads_multi_inters_config_ios", "[1, 2]"},
                 {"ads_adunits_retry_counts", "[3, 2]"}});
    EXPECT_EQ(AdsEngineRemoteInfo::ReadFloorTable(false).GetFloor("y"), 7);
    // The capture starts before the array value is read, since that read is expected to log the
    // key it rejects.
    engine::ScopedLogCapture log;
    EXPECT_TRUE(AdsEngineRemoteInfo::ReadFloorTable(true).Empty());
    EXPECT_TRUE(log->Contains("ads_multi_inters_config_ios"));
    EXPECT_EQ(AdsEngineRemoteInfo::ReadAttempts(), (std::vector<int>{3, 2}));
}

TEST_F(EngineRemoteReadsTest, DefaultsGiveNoTableAndOneAttempt) {
    // The unparsable count falls back to a single attempt.
    FetchRemote({{"ads_adunits_retry_counts", "three"}});
    EXPECT_TRUE(AdsEngineRemoteInfo::ReadFloorTable(false).Empty());
    EXPECT_EQ(AdsEngineRemoteInfo::ReadAttempts(), std::vector<int>{1});
    EXPECT_EQ(RemoteConfig::RemoteConfigManager::GetInt(AdsEngineRemoteKey::ads_session_timeout), 1800);
    EXPECT_TRUE(RemoteConfig::RemoteConfigManager::GetBool(AdsEngineRemoteKey::ads_multi_inters_on));
}

}  // namespace
}  // namespace Orvanta::AdsEngine

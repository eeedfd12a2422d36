/*
 * Checks the delay table first as plain functions, text in and delay out, and then the service
 * against a remote configuration and an ads controller that records the delays it is given. A
 * service test starts the remote configuration with a default table, initializes the service and
 * then delivers new texts or completes levels. The recorded list shows both the values and how
 * often they were sent, so an unwanted repeat fails a test just as a wrong delay does.
 */
#include "services/interstitial/DynamicInterstitialDelayService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "platform/remoteconfig/RemoteConfigValue.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;

// A single level opens a range with no upper end, so [0] holds level 1 as well as level 251.
constexpr const char* kBuiltIn = R"([{"delay":90,"levels":[0]}])";
// Two levels are an inclusive first and last: levels 1 to 5 give 60, and level 6 onwards gives
// 120.
constexpr const char* kTwoRanges = R"([{"delay":60,"levels":[1,5]},{"delay":120,"levels":[6]}])";

// A range as (delay, levels), for comparing tables.
using Row = std::pair<std::int32_t, std::vector<std::int32_t>>;

// Flattens the ranges to standard types, which the test can compare with == and write as plain
// literals.
std::vector<Row> Rows(const std::vector<DelayRange>& ranges) {
    std::vector<Row> rows;
    for (const DelayRange& range : ranges)
        rows.emplace_back(range.Delay, range.Levels);
    return rows;
}

TEST(DelayRangeTest, TheDelayIsThatOfTheFirstRangeHoldingTheLevelAboutToBePlayed) {
    struct Case {
        const char* table;
        std::int32_t completed;
        std::int32_t delay;
    };
    // The level looked up is one more than the completed count: 4 completed means level 5 and
    // gives 60, 5 completed means level 6 and gives 120. Where no range holds the level, the
    // expected 90 is the fallback.
    const Case cases[] = {
        {kBuiltIn, 0, 90},
        {kBuiltIn, 250, 90},
        {kTwoRanges, 0, 60},  // level 1
        {kTwoRanges, 4, 60},  // level 5, the range's last
        {kTwoRanges, 5, 120},
        {kTwoRanges, 900, 120},
        // Overlapping ranges: the first wins.
        {R"([{"delay":30,"levels":[1,10]},{"delay":45,"levels":[3,4]}])", 2, 30},
        {R"([{"delay":45,"levels":[3,4]},{"delay":30,"levels":[1,10]}])", 2, 45},
        // Three values never match, nor does a range the level lies outside of.
        {R"([{"delay":10,"levels":[1,2,3]}])", 1, 90},
        {R"([{"delay":10,"levels":[1,2,3]},{"delay":20,"levels":[1]}])", 1, 20},
        {R"([{"delay":50,"levels":[10]}])", 8, 90},
        {R"([{"delay":50,"levels":[10]}])", 9, 50},
        {R"([{"delay":50,"levels":[4,2]}])", 2, 90},
        // A table with nothing left in it.
        {"[]", 3, 90},
        {R"([{"delay":0,"levels":[1]}])", 0, 0},
        {R"([{"delay":-5,"levels":[1]}])", 0, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetDelayForLevel(c.completed, ParseDelayRanges(c.table)), c.delay)
            << c.table << " after " << c.completed << " levels";
}

TEST(DelayRangeTest, BadTextGivesTheDefaultTableAndIncompleteRangesAreLeftOut) {
    // The table that stands in for unreadable text. It differs from the empty list expected
    // further down, where the text was readable but no range survived.
    const std::vector<Row> builtIn = {{90, {0}}};
    struct Case {
        const char* text;
        std::vector<Row> ranges;
    };
    // A member of the wrong type rejects the whole text, while an absent or null member drops just
    // its own range. An unknown member such as "note" is ignored.
    const Case cases[] = {
        {"", builtIn},
        {"  \n\t", builtIn},
        {"not json", builtIn},
        {R"([{"delay":60,"levels":[1,5]})", builtIn},  // cut short
        {R"({"delay":60,"levels":[1,5]})", builtIn},   // a range, not a list
        {"null", builtIn},
        {"[5]", builtIn},
        {R"([{"delay":"sixty","levels":[1]}])", builtIn},
        {R"([{"delay":60,"levels":"1-5"}])", builtIn},
        // Skipped: a missing range, a missing or empty member.
        {R"([null,{"levels":[1]},{"delay":20},{"delay":30,"levels":[]},{"delay":40,"levels":null}])", {}},
        {R"([{"delay":null,"levels":[1]}])", {}},
        {R"([{"levels":[1]},{"delay":15,"levels":[2,3],"note":"kept"}])", {{15, {2, 3}}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rows(ParseDelayRanges(c.text)), c.ranges) << c.text;
}

// The fixture leaves the service uninitialized, so that a test can choose the default table and
// the completed levels before Initialize reads them.
class DynamicInterstitialDelayServiceTest : public engine::testing::AppFixture {
  protected:
    // The remote configuration with the table's default, its first fetch (of no values) activated.
    void StartRemoteConfig(const std::string& builtIn = kBuiltIn) {
        Orvanta::RemoteConfig::RemoteDefaults defaults;
        defaults.Add(DynamicInterstitialDelayService::DELAYS_KEY,
                     std::make_shared<RemoteConfigValue>(builtIn, "interDelayByLevels"));
        RemoteConfigManager::RegisterValues(defaults);
        RemoteConfigManager::OnFetchComplete().Add([this](bool) { ++fetches; });
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Waits for the first fetch to be activated, so that a later service.Initialize reads a
        // settled configuration.
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }
    // A fetch that delivers the table's text.
    void Deliver(const std::string& table) {
        // The values must be in place before the fetch is requested, since that fetch is to carry
        // them.
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
            {{DynamicInterstitialDelayService::DELAYS_KEY, table}});
        // Counted before the request, so that a fetch completing at once is still noticed.
        const int before = fetches;
        RemoteConfigManager::FetchRemote();
        StepUntil([&] { return fetches > before; });
    }
    void Complete(std::int32_t levels) { user->CompletedLevelsCountAdd(levels); }

    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> ads =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<UserDataService> user =
        std::make_shared<UserDataService>(std::make_shared<UserDataService::UserDataProvider>());
    // Declared after ads and user, because members are initialized in declaration order and the
    // service takes both.
    DynamicInterstitialDelayService service{ads, user};
    int fetches = 0;

    // The service does not subscribe to completed levels by itself; this stands in for the caller
    // that passes them on.
    void FollowCompletedLevels() {
        user->OnCompletedLevelsWasIncreased().Add(
            [this](std::int32_t completed) { service.UpdateDefaultInterByLevel(completed); });
    }
};

TEST_F(DynamicInterstitialDelayServiceTest, TheBuiltInTableGivesNinetyOnceAndAnUnchangedDelayIsNotSentAgain) {
    StartRemoteConfig();
    EXPECT_TRUE(ads->DefaultDelays().empty()) << "nothing before Initialize";
    service.Initialize();
    FollowCompletedLevels();
    // The count goes to 1 and then 8. Both evaluations yield 90 again, so the controller's list
    // keeps its single entry.
    Complete(1);
    Complete(7);
    EXPECT_EQ(ads->DefaultDelays(), std::vector<int>{90});
    EXPECT_EQ(ads->DefaultInterstitialDelay(), 90);
}

TEST_F(DynamicInterstitialDelayServiceTest,
       AFetchedTableAppliesToTheCompletedLevelsAndFollowsEveryCompletedLevel) {
    StartRemoteConfig();
    // Completed before anything follows the levels, so the 60 expected after the fetch shows that
    // the fetch handler reads the count itself.
    Complete(3);
    service.Initialize();
    FollowCompletedLevels();
    Deliver(kTwoRanges);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60})) << "level 4 is in [1, 5]";
    // Four completed means level 5, the last of the first range, so nothing is sent; the next one
    // leads to level 6 and 120.
    Complete(1);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60}));
    Complete(1);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60, 120}));

    // The same text again is not parsed again and sends nothing; the levels still use the stored table.
    Deliver(kTwoRanges);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60, 120}));
    // Fifteen completed means level 16, still in the open range from 6.
    Complete(10);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60, 120}));
    // A bad text is the default table.
    Deliver("[{\"delay\":");
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{90, 60, 120, 90}));
}

TEST_F(DynamicInterstitialDelayServiceTest, AnEmptyTextAppliesNothingAndLeavesTheTableInForce) {
    StartRemoteConfig("");
    service.Initialize();
    FollowCompletedLevels();
    EXPECT_TRUE(ads->DefaultDelays().empty());
    EXPECT_EQ(ads->DefaultInterstitialDelay(), 30) << "the controller's own until a table comes";
    // No level is completed yet, so level 1 is looked up and gives 60.
    Deliver(kTwoRanges);
    EXPECT_EQ(ads->DefaultDelays(), std::vector<int>{60});
    // The service delivers nothing for the key: the empty default is read, and the table stays.
    Deliver("");
    EXPECT_EQ(service.Delay(), 60);
    // Level 6 now gives 120, which shows that the two-range table outlived the empty text.
    Complete(5);
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{60, 120}));
}

TEST_F(DynamicInterstitialDelayServiceTest, TheFirstEvaluationReachesTheControllerAlsoWhenItIsZero) {
    StartRemoteConfig(R"([{"delay":0,"levels":[0]}])");
    service.Initialize();
    // The remembered delay starts unset rather than 0, so a first delay of 0 counts as a change
    // and is sent.
    EXPECT_EQ(ads->DefaultDelays(), std::vector<int>{0});
    EXPECT_EQ(ads->DefaultInterstitialDelay(), 0) << "not the controller's starting 30";
    Deliver(R"([{"delay":-5,"levels":[0]}])");
    // The service passes the negative delay on unchanged, while the controller goes on reporting
    // 0.
    EXPECT_EQ(ads->DefaultDelays(), (std::vector<int>{0, -5}));
    EXPECT_EQ(ads->DefaultInterstitialDelay(), 0);
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services

#include "app/analytics/GameOnboardingAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/analytics/testing/RemoteConfigFixture.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"

namespace Client::Analytics {
namespace {

using Scripts::DataManger::Services::UserDataService;
using sdks::firebase::LoggedEvent;

class GameOnboardingAnalyticsTest : public testing::RemoteConfigFixture {
  protected:
    const std::vector<LoggedEvent>& Sent() const {
        return Orvanta::Analytics::testing::FirebaseEventsAccepted();
    }
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const LoggedEvent& event : Sent())
            names.push_back(event.name);
        return names;
    }

    void StartMilestones(const std::string& milestones) {
        StartRemoteConfig(std::string(Orvanta::RemoteConfig::RemoteKeyName(
                              Orvanta::RemoteConfig::CoreModuleRemoteKey::onboarding_game_end_events)),
                          milestones);
    }

    // The user's completed-levels counter; the milestones count one level less.
    void SetCompletedLevels(std::int32_t count) { user->CompletedLevelsCount.Set(count); }

    std::shared_ptr<UserDataService> user = std::make_shared<UserDataService>(nullptr);
};

// The first game is reported when a level loads with exactly one level completed, once per installation.
TEST_F(GameOnboardingAnalyticsTest, TheFirstGameIsReportedOnceAndOnlyAtOneCompletedLevel) {
    GameOnboardingAnalytics analytics(user);
    analytics.SendOnboardingGameStart(0);
    analytics.SendOnboardingGameStart(2);
    EXPECT_TRUE(Sent().empty());

    analytics.SendOnboardingGameStart(1);
    analytics.SendOnboardingGameStart(1);
    EXPECT_EQ(SentNames(), std::vector<std::string>{"onboarding_game_1_start"});

    Restart();
    GameOnboardingAnalytics(user).SendOnboardingGameStart(1);
    EXPECT_TRUE(Sent().empty());
}

// A won level reports the milestone of the levels completed when the remote table lists that count, without
// the default parameters; other counts, an empty table and a malformed one send nothing.
TEST_F(GameOnboardingAnalyticsTest, AWonLevelReportsTheListedMilestoneOfItsCount) {
    struct Case {
        const char* milestones;
        std::int32_t completedLevels;
        std::vector<std::string> sent;
    };
    const std::vector<Case> cases = {
        {R"({"1": {"gp": ""}, "5": {"gp": "gp0005"}})", 6, {"onboarding_game_5_end"}},
        {R"({"1": {"gp": ""}, "5": {"gp": "gp0005"}})", 2, {"onboarding_game_1_end"}},
        {R"({"1": {"gp": ""}, "5": {"gp": "gp0005"}})", 5, {}},
        {"", 6, {}},
        {"{not json", 6, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.milestones) + " at " + std::to_string(c.completedLevels));
        Restart();
        StartMilestones(c.milestones);
        SetCompletedLevels(c.completedLevels);
        GameOnboardingAnalytics(user).SendOnboardingGameNEnd();
        EXPECT_EQ(SentNames(), c.sent);
        for (const LoggedEvent& event : Sent())
            EXPECT_TRUE(event.parameters.empty());
    }
}

}  // namespace
}  // namespace Client::Analytics

/*
 * Checks the merging and sending of the analytics service through a small subclass that opens its
 * protected methods to the tests. Events go through the SDK's manager into the fixture's
 * recording, and the tests read back what reached each platform. Start has to run before the first
 * send in each test, and again after a restart.
 */
#include "gametools/ADefaultAnalyticsService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/analytics/testing/AnalyticsFixture.h"

namespace Client::Scripts::Analytics::Services {
namespace {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::EventParameters;
using Orvanta::Analytics::ParameterGetters;
using Orvanta::Analytics::ParameterValue;
using Orvanta::Analytics::testing::Delivery;

// A service with two defaults, one of them read live.
class DefaultsService : public ADefaultAnalyticsService {
  public:
    int stars = 1;
    bool withDefaults = true;

    using ADefaultAnalyticsService::GetParams;
    using ADefaultAnalyticsService::Send;
    using ADefaultAnalyticsService::SendOnce;

  protected:
    // Turning the flag off stands for a service that gives no defaults, so both cases can be
    // tested on one object.
    const ParameterGetters* DefaultParams() const override { return withDefaults ? &_defaults : nullptr; }

  private:
    // The second getter captures this and reads the field when it is called, which is why a later
    // change of stars shows in the next event.
    ParameterGetters _defaults{{"mode", [] { return ParameterValue{std::string("daily")}; }},
                               {"stars", [this] { return ParameterValue{stars}; }}};
};

class ADefaultAnalyticsServiceTest : public Orvanta::Analytics::testing::AnalyticsFixture {
  protected:
    void Start() {
        StartRemoteConfig();
        StartAnalytics();
    }
    std::vector<std::pair<std::string, ParameterValue>> Pairs(const Delivery& delivery) const {
        return {delivery.parameters.begin(), delivery.parameters.end()};
    }

    DefaultsService service;
};

// With the defaults on, the event's stars of 9 loses to the default 1, then to nothing but the
// live 3 in the second event; once they are off, the 9 goes through. Passing true for
// ignoreDefaults keeps the SDK's common parameters out, so whole lists can be compared.
TEST_F(ADefaultAnalyticsServiceTest, TheServiceDefaultsComeFirstReadLiveAndWinOverTheEventsOwn) {
    Start();
    service.Send("hint_used", EventParameters{{"stars", 9}, {"placement", std::string("board")}},
                 AnalyticPlatforms::Firebase, true);
    service.stars = 3;
    service.Send("hint_used", {}, AnalyticPlatforms::Firebase, true);
    service.withDefaults = false;
    EXPECT_TRUE(service.GetParams().empty());
    service.Send("hint_used", EventParameters{{"stars", 9}}, AnalyticPlatforms::Firebase, true);

    const auto events = recording.To(AnalyticPlatforms::Firebase);
    ASSERT_EQ(events.size(), 3u);
    using Pair = std::pair<std::string, ParameterValue>;
    EXPECT_EQ(Pairs(events[0]),
              (std::vector<Pair>{
                  {"mode", std::string("daily")}, {"stars", 1}, {"placement", std::string("board")}}));
    EXPECT_EQ(Pairs(events[1]), (std::vector<Pair>{{"mode", std::string("daily")}, {"stars", 3}}));
    EXPECT_EQ(Pairs(events[2]), (std::vector<Pair>{{"stars", 9}}));
}

TEST_F(ADefaultAnalyticsServiceTest, ThePlatformsAndTheCommonParametersAreTheCallersChoice) {
    Start();
    service.withDefaults = false;
    // Relies on the default arguments: Firebase alone, with the common parameters included, hence
    // the session_id expected below.
    service.Send("plain");
    service.Send("bare", {}, AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust, true);

    const auto firebase = recording.To(AnalyticPlatforms::Firebase);
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_TRUE(firebase[0].parameters.contains("session_id"));
    EXPECT_TRUE(firebase[1].parameters.empty());
    const auto adjust = recording.To(AnalyticPlatforms::Adjust);
    ASSERT_EQ(adjust.size(), 1u);
    EXPECT_EQ(adjust[0].name, "bare");
}

TEST_F(ADefaultAnalyticsServiceTest, SendOnceSendsAtMostOncePerInstallationAcrossRestarts) {
    Start();
    service.SendOnce("tutorial_end", EventParameters{{"step", 5}});
    // The differing step shows that the key alone decides: this call is dropped and the recorded
    // value stays 5.
    service.SendOnce("tutorial_end", EventParameters{{"step", 6}});
    ASSERT_EQ(recording.To(AnalyticPlatforms::Firebase).size(), 1u);
    EXPECT_EQ(recording.To(AnalyticPlatforms::Firebase)[0].parameters.at("step"), ParameterValue{5});

    Restart();
    Start();
    service.SendOnce("tutorial_end");
    service.SendOnce("tutorial_other");
    // Only the new key appears, so the mark for tutorial_end outlived the restart while the
    // recording did not carry over.
    EXPECT_EQ(recording.EventNames(AnalyticPlatforms::Firebase),
              (std::vector<std::string>{"tutorial_other"}));
}

}  // namespace
}  // namespace Client::Scripts::Analytics::Services

/*
 * Checks the parameter record in three situations: with no sources, with real user, currency and
 * progress services, and with changing modes of play; a last test follows the milestone event
 * through the SDK. The fixture brings the remote configuration up before each test, since the
 * themes group and the milestone are read from it. Tests keep one set of getters and evaluate it
 * again after each change of state, which shows that values are read at the call and not stored
 * when the record is built.
 */
#include "app/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsManager.h"
#include "platform/analytics/testing/AcceptedEvents.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "services/analytics/AdditionalParamsProvider.h"
#include "services/user/testing/UserServiceFixture.h"

namespace Client::Analytics {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Analytics::ParameterGetters;
using Orvanta::Analytics::ParameterValue;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using Orvanta::RemoteConfig::RemoteDefaults;
using Scripts::Analytics::AdditionalParamsProvider;
using Scripts::Analytics::ModeType;
using Scripts::DataManger::Services::ProgressDataService;
using sdks::firebase::LoggedEvent;
using Values = std::map<std::string, ParameterValue>;

// A mode of play's ad parameters, as its data service would answer them.
class ModeSource final : public Scripts::DataManger::Services::IAdsAnalyticsParamsGetter {
  public:
    ModeSource(std::string mode, std::int32_t level, std::int32_t total)
        : _mode(std::move(mode)), _level(level), _total(total) {}
    std::string AnalyticsMode() const override { return _mode; }
    std::int32_t AnalyticsLevelTotalMode() const override { return _total; }
    std::int32_t AnalyticsLevel() const override { return _level; }

  private:
    std::string _mode;
    std::int32_t _level;
    std::int32_t _total;
};

// The user record loaded; the remote configuration with a milestone of 5 levels and the English themes
// group "group_en".
class AnalyticsManagerTest : public Scripts::DataManger::Services::testing::UserServiceFixture {
  protected:
    AnalyticsManagerTest() { StartRemoteConfiguration(); }

    // Kept apart from the constructor because the milestone test has to run it a second time after
    // Restart().
    void StartRemoteConfiguration() {
        // The defaults are registered before the manager is initialised. "group_en" is expected
        // later as the middle segment of "v1/group_en/themes".
        RemoteConfigManager::RegisterValues(
            RemoteDefaults{{"cpe_n_all", std::make_shared<RemoteConfigValue>(5, "test")},
                           {"themesSuburlEN",
                            std::make_shared<RemoteConfigValue>(std::string("v1/group_en/themes"), "test")}});
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Initialisation finishes in later steps, so the fixture steps until it is done; a test
        // body can then read the values straight away.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
    // Calls every getter once, at this moment. The map sorts by name, so the order of the table is
    // lost here and is checked through Names instead.
    static Values Evaluate(const ParameterGetters& getters) {
        Values values;
        for (const auto& [name, getter] : getters)
            values[name] = getter();
        return values;
    }
    static std::vector<std::string> Names(const ParameterGetters& getters) {
        std::vector<std::string> names;
        for (const auto& pair : getters)
            names.push_back(pair.first);
        return names;
    }
    // Only the core configuration is given, as GetParameters dereferences it; the null sources
    // drive every getter into its fallback branch.
    AnalyticsManager WithoutSources() const {
        return AnalyticsManager(nullptr, coreConfig, nullptr, nullptr, nullptr);
    }

    std::shared_ptr<Modules::Core::CoreConfig> coreConfig = std::make_shared<Modules::Core::CoreConfig>();
};

TEST_F(AnalyticsManagerTest, WithoutItsSourcesEveryDefaultParameterFallsBack) {
    // The manager is a temporary that is gone after this statement, so the evaluation below also
    // shows that the getters do not need it.
    const auto parameters = WithoutSources().GetParameters();
    // ASSERT and not EXPECT, because the next lines dereference the pointer.
    ASSERT_TRUE(parameters.DefaultParamsGetters);
    EXPECT_EQ(Names(*parameters.DefaultParamsGetters),
              (std::vector<std::string>{"levels_completed", "levels_list_group", "hint_count", "fifty_count",
                                        "points_count", "language_level", "language_device", "font_size",
                                        "target_difficulty", "classes"}));
    const Values values = Evaluate(*parameters.DefaultParamsGetters);
    // A default ParameterValue equals the std::monostate the getter returns, so this expects "no
    // value" and not 0. Only the score further down falls back to 0.
    EXPECT_EQ(values.at("levels_completed"), ParameterValue{});
    EXPECT_EQ(values.at("levels_list_group"), ParameterValue{std::string("group_en")});
    EXPECT_EQ(values.at("hint_count"), ParameterValue{});
    EXPECT_EQ(values.at("fifty_count"), ParameterValue{});
    EXPECT_EQ(values.at("points_count"), ParameterValue{0});
    EXPECT_EQ(values.at("language_level"), ParameterValue{std::string("en")});
    for (const char* name : {"font_size", "target_difficulty", "classes"})
        EXPECT_EQ(values.at(name), ParameterValue{std::string("null")}) << name;
}

TEST_F(AnalyticsManagerTest, TheDefaultParametersReadTheUserTheCurrenciesAndTheProgressAtEachEvent) {
    // The provider is initialised, but the service built on it has not loaded its data yet; the
    // first check below relies on that gap.
    auto progressProvider = std::make_shared<ProgressDataService::ProgressDataProvider>();
    Await(progressProvider->InitializeAsync());
    auto progress = std::make_shared<ProgressDataService>(progressProvider, userDataService);
    auto economy = std::make_shared<Orvanta::Analytics::Services::GameEconomyAnalytics>();
    auto hints = std::make_shared<Currencies::DefaultHintCurrencyManager>(economy);
    auto fiftyFifty = std::make_shared<Currencies::FiftyFiftyHintCurrencyManager>(economy);
    // The table is copied out by value, since both the manager and the record are temporaries of
    // this expression.
    const auto getters = *AnalyticsManager(userDataService, coreConfig, hints, fiftyFifty, progress)
                              .GetParameters()
                              .DefaultParamsGetters;

    // Before the progress is loaded its three parameters fall back.
    EXPECT_EQ(Evaluate(getters).at("classes"), ParameterValue{std::string("null")});
    Await(progress->LoadDataAsync());
    userDataService->CompletedLevelsCount.Set(7);
    // The flag decides whether the change is visible at once: 4 with true reads back as 4, while 2
    // with false leaves the visible value at 0.
    hints->Set(4, true);
    fiftyFifty->Set(2, false);
    userDataService->UpdateFontSize(pb::Large);
    progress->ProgressData().mutable_leaderboarddata()->mutable_user()->set_score(420);
    progress->ProgressData().mutable_dailygoalsuserdata()->set_complexity(pb::hard);

    struct Case {
        pb::ClassType userClass;
        std::string text;
    };
    // The last case is a number with no class of its own. It falls back to "Grade J", the same
    // text as CLASS_J, and not to "null".
    for (const Case& c : {Case{pb::CLASS_J, "Grade J"}, Case{pb::CLASS_A, "Grade A"},
                          Case{pb::CLASS_CANDIDATE_EXPERT, "Candidate Expert"},
                          Case{pb::CLASS_SENIOR_MAGISTER, "Senior Magister"},
                          Case{static_cast<pb::ClassType>(40), "Grade J"}}) {
        progress->ProgressData().mutable_classesprogressdata()->set_userclass(c.userClass);
        // The same getters are evaluated for each case, so a class text cached from the round
        // before would fail here.
        const Values values = Evaluate(getters);
        EXPECT_EQ(values.at("classes"), ParameterValue{c.text}) << c.text;
        EXPECT_EQ(values.at("levels_completed"), ParameterValue{7});
        EXPECT_EQ(values.at("hint_count"), ParameterValue{4});
        EXPECT_EQ(values.at("fifty_count"), ParameterValue{0}) << "the visible value, not the stored one";
        EXPECT_EQ(values.at("points_count"), ParameterValue{420});
        EXPECT_EQ(values.at("font_size"), ParameterValue{std::string("large")});
        EXPECT_EQ(values.at("target_difficulty"), ParameterValue{std::string("hard")});
    }
    // 9 is none of the three difficulties, so the loaded record still gives "null".
    progress->ProgressData().mutable_dailygoalsuserdata()->set_complexity(
        static_cast<pb::GoalComplexityType>(9));
    EXPECT_EQ(Evaluate(getters).at("target_difficulty"), ParameterValue{std::string("null")});
}

TEST_F(AnalyticsManagerTest, TheAdParametersDescribeTheCurrentModeOfPlay) {
    // The record is built before any mode is set; each later change must show through these same
    // getters.
    const auto parameters = WithoutSources().GetParameters();
    const auto ads = [&] { return Evaluate(*parameters.AdsAdditionalParams); };
    // The three fallbacks together stand for "no mode is current", and are compared as a whole
    // each time that state is expected.
    const Values none{{"level", -1}, {"mode", std::string("no_mode")}, {"level_total_mode", 0}};

    // A mode chosen before the server-dependent start-up handed the sources over makes none current.
    AdditionalParamsProvider::SetData(ModeType::Daily);
    EXPECT_EQ(ads(), none);

    // The sources are given in the order main, daily, quiz, as the levels 3, 5 and 2 read back
    // below show.
    AdditionalParamsProvider::SetServices(std::make_shared<ModeSource>("no_mode", 3, 20),
                                          std::make_shared<ModeSource>("daily", 5, 31),
                                          std::make_shared<ModeSource>("", 2, 4));
    // Handing the sources over does not revive the Daily choice made earlier; the mode has to be
    // set again.
    EXPECT_EQ(ads(), none);
    AdditionalParamsProvider::SetData(ModeType::Daily);
    EXPECT_EQ(ads(), (Values{{"level", 5}, {"mode", std::string("daily")}, {"level_total_mode", 31}}));
    EXPECT_EQ(Evaluate(*parameters.SsValueGetParamsGetters), (Values{{"level", 5}}));
    EXPECT_EQ(Evaluate(*parameters.SsValueSpendParamsGetters),
              (Values{{"level", 5}, {"level_total_mode", 31}}));
    // The main source itself answers "no_mode", so the level 3 and total 20 are what tell it from
    // the fallback.
    AdditionalParamsProvider::SetData(ModeType::Main);
    EXPECT_EQ(ads(), (Values{{"level", 3}, {"mode", std::string("no_mode")}, {"level_total_mode", 20}}));
    AdditionalParamsProvider::SetData(ModeType::Quiz);
    EXPECT_EQ(ads().at("mode"), ParameterValue{std::string("no_mode")}) << "an empty mode text";
    // 7 is not a known mode. It must drop the Quiz source that was current, and not leave it in
    // place.
    AdditionalParamsProvider::SetData(static_cast<ModeType>(7));
    EXPECT_EQ(ads(), none);

    EXPECT_TRUE(parameters.IsAdsInterShownActive());
    EXPECT_TRUE(parameters.IsAdsRewardShownActive());
    EXPECT_TRUE(parameters.IsAdImpressionForIosActive());
    EXPECT_EQ(parameters.MainAnalyticsPlatforms, coreConfig->MainAnalytics);
    EXPECT_EQ(parameters.AllAnalyticsPlatforms, coreConfig->AllAnalytics);
    // The milestone of 5 registered by the fixture, read through the getter.
    EXPECT_EQ(parameters.CpeNAll(), 5);
}

// The gameplays ask after every won level; only the level that reaches the milestone is reported, once per
// installation, with none of the default parameters.
TEST_F(AnalyticsManagerTest, TheCompletedLevelsMilestoneIsSentOnceWhenTheCountReachesIt) {
    // Starts the SDK with a fresh record. It is called again after the restart, because the SDK
    // then needs its parameters anew.
    const auto start = [this] {
        auto parameters = WithoutSources().GetParameters();
        Orvanta::Analytics::AnalyticsManager::PreInitialize(parameters);
    };
    start();
    const auto sent = [] { return Orvanta::Analytics::testing::FirebaseEventsAccepted(); };
    // A different manager from the one whose record started the SDK, so the threshold must come
    // from the SDK's own parameters.
    AnalyticsManager manager = WithoutSources();
    // 1 and 4 lie below the milestone of 5 and 6 lies above it: the count must equal it, so
    // passing it is not enough.
    for (const int count : {1, 4, 6})
        manager.SendCPEnAll(count);
    EXPECT_TRUE(sent().empty());

    // The second identical call must add nothing, which the size of 1 below checks.
    manager.SendCPEnAll(5);
    manager.SendCPEnAll(5);
    ASSERT_EQ(sent().size(), 1u);
    // The comparison covers the whole event, so a default parameter added beside
    // "triggering_level" would fail it.
    EXPECT_EQ(sent()[0], (LoggedEvent{"cpe_n_all", {{"triggering_level", std::int64_t{5}}}}));

    // The configuration and the SDK are started again so that the milestone of 5 is in force once
    // more. The missing event is then due to what was kept across the restart and not to an absent
    // threshold.
    Restart();
    StartRemoteConfiguration();
    start();
    WithoutSources().SendCPEnAll(5);
    EXPECT_TRUE(sent().empty());
}

}  // namespace
}  // namespace Client::Analytics

/*
 * Runs the analytics manager against recording platforms that note each delivery instead of
 * sending it, and checks what arrived, where and in which order. A typical test sets how the
 * platforms behave, starts the remote configuration, starts analytics, logs events and then reads
 * the recorded deliveries. The platform settings have to be in place before the start. Player
 * preferences outlive a restart within a test, which is how once-only marks, stored ids and the
 * stored attribution are checked across runs. The attribution tests build on the same fixture and
 * add a ready-made record.
 */
#include "platform/analytics/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "core/tools/SessionManager.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/analytics/PlayerPrefsData.h"
#include "platform/analytics/testing/AnalyticsFixture.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::Analytics {
namespace {

using testing::Delivery;
using AP = AnalyticPlatforms;
using Names = std::vector<std::string>;

// Reads the recorded deliveries for the tests below. The names are compared as ordered lists, so a
// test fails when a parameter moves, not only when one is missing.
class AnalyticsManagerTest : public testing::AnalyticsFixture {
  protected:
    // The parameter names of a delivery, in order.
    static Names NamesOf(const Delivery& delivery) {
        Names names;
        for (const auto& [name, value] : delivery.parameters)
            names.push_back(name);
        return names;
    }
    static std::string Text(const Delivery& delivery, const std::string& name) {
        // Throws when the parameter is missing or holds something other than a text, so a changed
        // value type also fails the test.
        return std::get<std::string>(delivery.parameters.at(name));
    }
    std::vector<Delivery> Events(AP flag) const { return recording.To(flag); }
};

TEST_F(AnalyticsManagerTest, EventsBeforeTheLastPlatformIsReadyReachEachPlatformOnceInOrderAheadOfLaterOnes) {
    // Adjust needs five frames and the others one. The manager has to wait for the slowest
    // platform, and the test looks at it in between.
    recording.configure = [](testing::RecordingAnalyticsPlatform& platform, AP flag) {
        platform.readyAfterFrames = flag == AP::Adjust ? 5 : 1;
    };
    StartRemoteConfig();
    // Logged before analytics is started, so the event, the property and the user id all have to
    // be kept until the platforms exist.
    AnalyticsManager::LogEvent("first", EventParameters{{"n", 1}}, AP::Firebase | AP::Adjust);
    AnalyticsManager::SetUserProperty("kind", "new");
    AnalyticsManager::SetUserId("id-1");
    AnalyticsManager::SetUserId("id-2");
    // The false leaves the start unfinished, so the test can step through the frames itself and
    // log "second" while the manager is still waiting.
    StartAnalytics(Platforms(AP::Firebase | AP::Adjust | AP::Facebook), false);
    AnalyticsManager::LogEvent("second", AP::Firebase | AP::Adjust | AP::Facebook, false);
    // Three frames are enough for Firebase and Facebook but not for Adjust. Still nothing may be
    // delivered, not even to the platforms that are ready.
    Steps(3);
    EXPECT_FALSE(AnalyticsManager::IsInitialized());
    EXPECT_TRUE(recording.deliveries->empty());

    StepsUntil([] { return AnalyticsManager::IsInitialized(); });
    // Logged after the wait, for Adjust alone and without the common parameters, which is why its
    // parameter list is expected to be empty further down.
    AnalyticsManager::LogEvent("third", AP::Adjust, true);

    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"first", "second"}));
    EXPECT_EQ(recording.EventNames(AP::Adjust), (Names{"first", "second", "third"}));
    EXPECT_EQ(recording.EventNames(AP::Facebook), (Names{"second"}));
    // Every platform got the event before the next event went out, in the order Firebase, Adjust, Facebook.
    std::vector<std::string> order;
    // Properties and user ids are recorded in the same list, so only deliveries of the kind
    // "event" count here. The number after the colon is the platform's flag: "second:4" is the
    // second event at Facebook.
    for (const Delivery& delivery : *recording.deliveries)
        if (delivery.kind == "event")
            order.push_back(delivery.name + ":" + std::to_string(static_cast<int>(delivery.platform)));
    EXPECT_EQ(order, (Names{"first:1", "first:2", "second:1", "second:2", "second:4", "third:2"}));
    // The common parameters follow the event's own; the pending property and the last id were passed on.
    EXPECT_EQ(NamesOf(Events(AP::Firebase)[0]), (Names{"n", "session_id", "ab_test"}));
    EXPECT_EQ(Text(Events(AP::Firebase)[0], "session_id"), Core::Tools::SessionManager::SessionID());
    EXPECT_EQ(Text(Events(AP::Firebase)[0], "ab_test"), "none");
    EXPECT_TRUE(NamesOf(Events(AP::Adjust)[2]).empty());
    ASSERT_EQ(recording.To(AP::Facebook, "property").size(), 1u);
    EXPECT_EQ(recording.To(AP::Facebook, "property")[0].name, "kind=new");
    // Two ids were set while waiting, but only the last is passed on: one delivery, "id-2".
    ASSERT_EQ(recording.To(AP::Adjust, "user id").size(), 1u);
    EXPECT_EQ(recording.To(AP::Adjust, "user id")[0].name, "id-2");
}

TEST_F(AnalyticsManagerTest, TheGamesCommonParametersNeverReplaceTheBuiltInOnesOrTheEventsOwn) {
    StartRemoteConfig();
    AnalyticsParameters parameters = Platforms(AP::Firebase);
    parameters.DefaultParamsGetters = std::make_shared<ParameterGetters>();
    // Two collisions are set up: the game's "session_id" against the built-in one, and its "level"
    // of 12 against the 3 that the event itself carries. Both of the game's values have to lose.
    parameters.DefaultParamsGetters->Add("session_id", [] { return ParameterValue(std::string("game's")); });
    parameters.DefaultParamsGetters->Add("level", [] { return ParameterValue(12); });
    StartAnalytics(parameters);

    AnalyticsManager::LogEvent("own", EventParameters{{"level", 3}}, AP::Firebase);
    const Delivery event = Events(AP::Firebase).at(0);
    EXPECT_EQ(NamesOf(event), (Names{"level", "session_id", "ab_test"}));
    EXPECT_EQ(event.parameters.at("level"), ParameterValue(3));
    EXPECT_EQ(Text(event, "session_id"), Core::Tools::SessionManager::SessionID());
}

TEST_F(AnalyticsManagerTest, LongTextsArriveInPiecesOf95CharactersAndTheCommonOnesAreNotSplit) {
    StartRemoteConfig();
    AnalyticsParameters parameters = Platforms(AP::Firebase);
    parameters.DefaultParamsGetters = std::make_shared<ParameterGetters>();
    // A common parameter of 120 characters is longer than a piece, yet it must arrive whole and
    // under its own name.
    parameters.DefaultParamsGetters->Add("long_common", [] { return ParameterValue(std::string(120, 'c')); });
    StartAnalytics(parameters);

    // The limit is 95 characters: exactly 95 stays one text under its plain name, 96 gives pieces
    // of 95 and 1, and 200 gives 95, 95 and 10.
    const struct {
        size_t length;
        Names names;
        std::vector<size_t> pieces;
    } cases[] = {
        {95, {"text"}, {95}},
        {96, {"text_0", "text_1"}, {95, 1}},
        {200, {"text_0", "text_1", "text_2"}, {95, 95, 10}},
    };
    for (const auto& c : cases) {
        recording.deliveries->clear();
        AnalyticsManager::LogEvent(
            "long", EventParameters{{"text", std::string(c.length, 'x')}, {"after", 1}}, AP::Firebase);
        const Delivery event = Events(AP::Firebase).at(0);
        // A text that fits keeps its place before "after". A split text loses its place, and its
        // numbered pieces follow the event's other parameters, still ahead of the common ones.
        Names expected{"after"};
        if (c.names.size() == 1)
            expected.insert(expected.begin(), "text");
        else
            expected.insert(expected.end(), c.names.begin(), c.names.end());
        expected.insert(expected.end(), {"session_id", "ab_test", "long_common"});
        EXPECT_EQ(NamesOf(event), expected) << c.length;
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(Text(event, c.names[i]).size(), c.pieces[i]) << c.length;
        EXPECT_EQ(Text(event, "long_common").size(), 120u);
    }
    // A character is never cut: the pieces count characters, not bytes.
    recording.deliveries->clear();
    // In UTF-8 this letter takes two bytes, so 96 of them are 192 bytes. Counting characters
    // leaves exactly one whole letter for the second piece; counting bytes would make more pieces
    // and cut a letter in half.
    std::string accented;
    for (int i = 0; i < 96; ++i)
        accented += "é";
    AnalyticsManager::LogEvent("accented", EventParameters{{"text", accented}}, AP::Firebase, true);
    EXPECT_EQ(Text(Events(AP::Firebase).at(0), "text_1"), "é");
}

TEST_F(AnalyticsManagerTest, OnceOnlyEventsLeaveTheirMarkAlsoWhileWaitingAndNeverGoAgainInALaterRun) {
    StartRemoteConfig();
    AnalyticsManager::LogOnce("tutorial_done", "onboarding_end", EventParameters{{"step", 3}});
    // The mark is set at the call, although no platform has received the event yet. That is why
    // the second call on the next line adds nothing to the waiting events.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("tutorial_done"), 1);
    AnalyticsManager::LogOnce("tutorial_done", "onboarding_end");
    StartAnalytics();
    AnalyticsManager::LogOnce("device_info");
    AnalyticsManager::LogOnce("device_info");
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"onboarding_end", "device_info"}));

    // The marks survive the restart, so the two events of the first run are held back in the
    // second.
    Restart();
    StartRemoteConfig();
    StartAnalytics();
    AnalyticsManager::LogOnce("tutorial_done", "onboarding_end");
    AnalyticsManager::LogOnce("device_info", AP::Firebase);
    // The mark decides, not the event's name: "onboarding_end" goes out again because "other_mark"
    // is new. It is the only event expected in this run.
    AnalyticsManager::LogOnce("other_mark", "onboarding_end");
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"onboarding_end"}));
}

// A platform that cannot start is logged and left out; the ones after it start, the manager initialises
// and the waiting events go out; an event only for the missing platform spends no once-only mark.
TEST_F(AnalyticsManagerTest, APlatformThatFailsToStartIsLeftOutAndTheOthersGoOn) {
    // The failure is set for Adjust only, which is neither the first nor the last to start, so the
    // test shows that Facebook, coming after it, still starts.
    recording.configure = [](testing::RecordingAnalyticsPlatform& platform, AP flag) {
        if (flag == AP::Adjust)
            platform.failure = "No Adjust keys found. Need to create AdjustKeys in root resources";
    };
    StartRemoteConfig();
    AnalyticsManager::LogEvent("waiting", AP::Firebase | AP::Adjust | AP::Facebook, true);
    // This mark is set while the event waits. It has to be taken back once Adjust has failed,
    // because the event reached no platform; otherwise it could not go out in a later run.
    AnalyticsManager::LogOnce("adjust_only_early", "adjust_only_early", {}, AP::Adjust);
    // The capture has to exist before the start, since the error is logged during it.
    engine::ScopedLogCapture log;
    StartAnalytics(Platforms(AP::Firebase | AP::Adjust | AP::Facebook));

    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error,
                      "[AnalyticsManager] Adjust could not start and is left out: No Adjust keys found"));
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"waiting"}));
    EXPECT_EQ(recording.EventNames(AP::Facebook), (Names{"waiting"}));
    EXPECT_TRUE(recording.To(AP::Adjust).empty());
    EXPECT_EQ(AnalyticsManager::Platform(AP::Adjust), nullptr);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("adjust_only_early"));

    // After the start it is already known that Adjust is missing, so this call must not leave a
    // mark at all.
    AnalyticsManager::LogOnce("adjust_only", "adjust_only", {}, AP::Adjust);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("adjust_only"));
}

TEST_F(AnalyticsManagerTest, AdImpressionsAreNeverHeldBackWhilePotentialEventsWait) {
    // With five frames to wait, the checks in the middle of the test run before the manager is
    // initialized: the impressions must have arrived by then, the potential event must not.
    recording.configure = [](testing::RecordingAnalyticsPlatform& platform, AP) {
        platform.readyAfterFrames = 5;
    };
    StartRemoteConfig();
    AnalyticsParameters parameters = Platforms();
    parameters.AdsAdditionalParams = std::make_shared<ParameterGetters>();
    parameters.AdsAdditionalParams->Add("level", [] { return ParameterValue(7); });
    parameters.AdsRewardedAdditionalParams = std::make_shared<ParameterGetters>();
    parameters.AdsRewardedAdditionalParams->Add("reward", [] { return ParameterValue(std::string("hint")); });
    parameters.IsSendBannerImpressionToFirebase = false;
    StartAnalytics(parameters, false);

    // The negative revenue is raised to 0 both in the delivery and in the ad info passed in, so
    // the caller sees the corrected value too.
    Ads::AdInfo rewarded = Ad("AppLovin", -1);
    AnalyticsManager::SendRewardedImpressionTracked(rewarded, "hint_button");
    Ads::AdInfo banner = Ad("AppLovin", 0.001);
    AnalyticsManager::SendBannerImpressionTracked(banner);
    AnalyticsManager::SendRewardedPotential("hint_button", Ads::AdState::not_loaded);

    ASSERT_EQ(recording.To(AP::Firebase, "rewarded").size(), 1u);
    const Delivery impression = recording.To(AP::Adjust, "rewarded").at(0);
    // The game's additional parameters come first for an impression, but last for the potential
    // event checked below.
    EXPECT_EQ(NamesOf(impression), (Names{"level", "reward", "placement", "revenue"}));
    EXPECT_EQ(impression.parameters.at("revenue"), ParameterValue(0.0));
    EXPECT_EQ(rewarded.Revenue(), 0);
    // The banner switch affects Firebase alone; Adjust still gets the banner impression.
    EXPECT_TRUE(recording.To(AP::Firebase, "banner").empty());
    EXPECT_EQ(recording.To(AP::Adjust, "banner").size(), 1u);
    EXPECT_TRUE(Events(AP::Firebase).empty());

    // Only now does the waiting potential event go out, carrying the general ad parameter "level"
    // and the rewarded one "reward".
    StepsUntil([] { return AnalyticsManager::IsInitialized(); });
    const Delivery potential = Events(AP::Firebase).at(0);
    EXPECT_EQ(potential.name, "ads_rewarded_potential");
    EXPECT_EQ(NamesOf(potential), (Names{"session_id", "placement", "type", "level", "reward"}));
    EXPECT_EQ(Text(potential, "type"), "not_loaded");
}

TEST_F(AnalyticsManagerTest, InterstitialPotentialEventsCarryTheDeviceReadingsAndFollowTheirSwitches) {
    StartRemoteConfig();
    // Both platforms take part and both are main platforms, so Firebase can only be missing
    // because of the switch below.
    AnalyticsParameters parameters = Platforms(AP::Firebase | AP::Adjust, AP::Firebase | AP::Adjust);
    // This switch takes Firebase away from the potential events, while the next one stops the
    // rewarded event everywhere. Of the two calls only the interstitial one arrives, and only at
    // Adjust.
    parameters.IsSendAdsPotentialToFirebase = false;
    parameters.IsSendRewardedPotential = false;
    StartAnalytics(parameters);

    AnalyticsManager::SendInterstitialPotential("level_end", Ads::AdState::need_cmp);
    AnalyticsManager::SendRewardedPotential("hint", Ads::AdState::success);

    EXPECT_TRUE(Events(AP::Firebase).empty());
    ASSERT_EQ(Events(AP::Adjust).size(), 1u);
    const Delivery potential = Events(AP::Adjust)[0];
    EXPECT_EQ(NamesOf(potential), (Names{"session_id", "placement", "type", "temp_b", "temp_c", "temp_g",
                                         "battery", "conn_type"}));
    EXPECT_EQ(Text(potential, "type"), "need_cmp");
    EXPECT_EQ(potential.parameters.at("temp_c"), ParameterValue(25.0f));
    EXPECT_NE(Text(potential, "conn_type"), "");
}

// Revenue adds up against the remote threshold; the rewarded ads watched count up to the remote count of
// the marketing event, which goes once per installation.
TEST_F(AnalyticsManagerTest, ImpressionRevenueIsCountedAgainstTheRemoteThresholds) {
    // The first run uses a revenue threshold of 0.05 and a marketing event at the second watched
    // reward.
    StartRemoteConfig({{"revenue_threshold", "0.05"}, {"n_reward_completed", "2"}});
    StartAnalytics(Platforms(AP::Firebase | AP::Adjust));
    auto show = [](double revenue) {
        Ads::AdInfo ad = Ad("AppLovin", revenue);
        AnalyticsManager::SendRewardedImpressionTracked(ad, "hint");
    };

    show(0.02);
    EXPECT_FLOAT_EQ(PlayerPrefsData::ImpressionRevenueSum(), 0.02f);
    EXPECT_TRUE(Events(AP::Adjust).empty());
    // This is the second reward, so the marketing event goes out although the ad brought no
    // revenue and the sum stays at 0.02.
    show(-3);  // counted as a watched reward, not as revenue
    EXPECT_FLOAT_EQ(PlayerPrefsData::ImpressionRevenueSum(), 0.02f);
    ASSERT_EQ(recording.EventNames(AP::Adjust), (Names{"n_reward_completed"}));
    const Delivery marketing = Events(AP::Adjust)[0];
    EXPECT_EQ(NamesOf(marketing), (Names{"n_reward_completed", "session_id"}));
    EXPECT_EQ(marketing.parameters.at("n_reward_completed"), ParameterValue(2));
    // The sum becomes 0.02 + 0.04 = 0.06, which passes 0.05: the event carries the whole sum, not
    // just the threshold, and the sum starts again at 0. The reward count goes on to 3 without a
    // second marketing event.
    show(0.04);
    EXPECT_EQ(PlayerPrefsData::RewardsWatchedCount(), 3);
    EXPECT_FLOAT_EQ(PlayerPrefsData::ImpressionRevenueSum(), 0);
    const Delivery threshold = Events(AP::Firebase).at(0);
    EXPECT_EQ(threshold.name, "revenue_threshold");
    EXPECT_EQ(NamesOf(threshold), (Names{"value", "currency", "threshold"}));
    EXPECT_FLOAT_EQ(std::get<float>(threshold.parameters.at("value")), 0.06f);
    EXPECT_FLOAT_EQ(std::get<float>(threshold.parameters.at("threshold")), 0.05f);

    // With the built-in threshold 0 there is no event and the sum keeps growing.
    Restart();
    StartRemoteConfig({{"n_reward_completed", "2"}});
    StartAnalytics(Platforms(AP::Firebase | AP::Adjust));
    // With the count put back to 1, the next ad reaches the remote count of 2 again. Only the mark
    // from the first run can hold the marketing event back.
    PlayerPrefsData::SetRewardsWatchedCount(1);
    show(0.5);
    show(0.5);
    EXPECT_FLOAT_EQ(PlayerPrefsData::ImpressionRevenueSum(), 1.0f);
    EXPECT_TRUE(Events(AP::Firebase).empty());
    EXPECT_TRUE(Events(AP::Adjust).empty()) << "the marketing event went in the first run";
}

TEST_F(AnalyticsManagerTest, TheLevelsEventGoesOnceWhenTheCountEqualsTheRemoteValue) {
    // Before analytics is started there is no getter for the remote value, and the call throws
    // instead of silently sending nothing.
    EXPECT_THROW(AnalyticsManager::SendCPEnAll(25), engine::NotImplementedError);
    StartRemoteConfig({{"cpe_n_all", "25"}});
    StartAnalytics();
    // 24 and 26 miss the value on either side, the first 25 sends the event and the second finds
    // its mark.
    for (int count : {24, 26, 25, 25})
        AnalyticsManager::SendCPEnAll(count);
    ASSERT_EQ(recording.EventNames(AP::Adjust), (Names{"cpe_n_all"}));
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"cpe_n_all"}));
    EXPECT_EQ(NamesOf(Events(AP::Adjust)[0]), (Names{"triggering_level"}));

    Restart();
    StartRemoteConfig({{"cpe_n_all", "25"}});
    StartAnalytics();
    AnalyticsManager::SendCPEnAll(25);
    EXPECT_TRUE(Events(AP::Firebase).empty());
}

TEST_F(AnalyticsManagerTest, TheUserIdComesFromTheStoreThenTheAttributionPlatformThenANewUuidAndStays) {
    StartRemoteConfig();
    recording.configure = [](testing::RecordingAnalyticsPlatform& platform, AP) { platform.adid = "adid-1"; };
    StartAnalytics();
    EXPECT_EQ(AnalyticsManager::GetUserId(), "adid-1");
    // The first answer was stored, so a later change of the platform's id no longer matters.
    recording.Of(AP::Adjust)->adid = "adid-2";
    EXPECT_EQ(AnalyticsManager::GetUserId(), "adid-1");
    EXPECT_EQ(PlayerPrefsData::AnalyticsUserId(), "adid-1");

    // An attribution platform that knows no id yet: the awaited form waits for it.
    Restart();
    // The stored id has to go, otherwise it would answer at once and nothing would be left to wait
    // for.
    engine::PlayerPrefs::DeleteKey("ov.an.uid");
    StartRemoteConfig();
    recording.configure = {};
    StartAnalytics();
    auto awaited = AnalyticsManager::GetUserIdAsync();
    Steps(3);
    EXPECT_FALSE(awaited.IsCompleted());
    // The platform learns its id only now, and the next single step is enough to complete the
    // waiting call.
    recording.Of(AP::Adjust)->adid = "adid-3";
    Step();
    ASSERT_TRUE(awaited.IsCompletedSuccessfully());
    EXPECT_EQ(awaited.GetResult(), "adid-3");

    // Without an attribution platform the stored id stays, and a new installation makes up a UUID.
    Restart();
    StartRemoteConfig();
    StartAnalytics(Platforms(AP::Firebase));
    // "adid-3" came through the awaited form, so this also shows that the awaited form stores what
    // it returns.
    EXPECT_EQ(AnalyticsManager::GetUserId(), "adid-3");
    engine::PlayerPrefs::DeleteKey("ov.an.uid");
    const std::string id = AnalyticsManager::GetUserId();
    // The pattern is that of a random UUID: the third group starts with the version 4 and the
    // fourth with 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(AnalyticsManager::GetUserId(), id);
}

// Adds a ready-made attribution record and a start with a chosen platform answer to the fixture
// above.
class AttributionTest : public AnalyticsManagerTest {
  protected:
    // Each field serves a check: the campaign of 120 characters is over the limit of 95, the raw
    // "network" collides with the record's own, and "click_time" and "raw_only" exist only in the
    // raw answer.
    static IAttributionPlatform::Attribution Record(std::string network) {
        IAttributionPlatform::Attribution record;
        record.network = std::move(network);
        record.trackerName = "tracker";
        record.campaign = std::string(120, 'k');
        record.costAmount = 0.25;
        record.jsonResponse =
            engine::json::Parse(R"({"network": "raw", "click_time": 17, "raw_only": "yes"})");
        return record;
    }
    void Start(std::optional<IAttributionPlatform::Attribution> answer) {
        // The answer is captured by value because the platforms are set up from this function
        // later, during the start, and the configuration stays in place after Start returns.
        recording.configure = [answer](testing::RecordingAnalyticsPlatform& platform, AP) {
            platform.attribution = answer;
        };
        StartRemoteConfig();
        StartAnalytics();
    }
    std::vector<Delivery> Attributions() const {
        std::vector<Delivery> found;
        for (const Delivery& delivery : Events(AP::Firebase))
            if (delivery.name == "adjust_attribution")
                found.push_back(delivery);
        return found;
    }
};

TEST_F(AttributionTest, TheFirstAnswerIsStoredAndReportedWithLongValuesCut) {
    Start(Record("Organic"));

    ASSERT_EQ(Attributions().size(), 1u);
    const Delivery event = Attributions()[0];
    // The order shows the layers: the fixed parameters, the record's fields, the names found only
    // in the raw answer, and the list of cut names. The raw "network" adds no second entry.
    EXPECT_EQ(NamesOf(event),
              (Names{"session_id", "from", "timeout", "tracker_token", "tracker_name", "network", "campaign",
                     "adgroup", "creative", "click_label", "cost_type", "cost_amount", "cost_currency",
                     "fb_inst_ref", "click_time", "raw_only", "cut_params"}));
    EXPECT_EQ(Text(event, "from"), "get");
    EXPECT_EQ(Text(event, "network"), "Organic") << "the record's value comes before the raw answer's";
    EXPECT_EQ(Text(event, "campaign"), std::string(95, 'k'));
    EXPECT_EQ(Text(event, "cut_params"), "campaign");
    EXPECT_EQ(event.parameters.at("cost_amount"), ParameterValue(0.25));
    // A whole number from the JSON answer arrives as a 64-bit integer, not as a text.
    EXPECT_EQ(event.parameters.at("click_time"), ParameterValue(std::int64_t{17}));
    EXPECT_TRUE(Events(AP::Adjust).empty()) << "Firebase only";
    const auto stored = AttributionData::Parse(PlayerPrefsData::AttributionData());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->Network, "Organic");

    std::optional<AttributionData> answered;
    AnalyticsManager::GetAttributionData(
        [&](const std::optional<AttributionData>& data) { answered = data; });
    EXPECT_EQ(answered, stored);
    // The start made the one request. The call above was answered from the store, so the count
    // stays at 1.
    EXPECT_EQ(recording.Of(AP::Adjust)->attributionRequests, 1) << "the stored one answers";
}

TEST_F(AttributionTest, AStoredAttributionSendsNoGetButAChangeIsReportedOncePerRun) {
    AttributionData stored;
    stored.Network = "Stored";
    // Stored before the start, so the platform's own answer "Fresh" is never asked for and no
    // "get" event goes out.
    PlayerPrefsData::SetAttributionData(stored.ToString());
    Start(Record("Fresh"));
    EXPECT_TRUE(Attributions().empty());

    // The first change is stored and reported, and the handler is then removed. "Again" therefore
    // reaches nobody, and the store still holds "Changed".
    recording.Of(AP::Adjust)->OnAttributionChanged().Invoke(Record("Changed"));
    recording.Of(AP::Adjust)->OnAttributionChanged().Invoke(Record("Again"));
    ASSERT_EQ(Attributions().size(), 1u);
    EXPECT_EQ(Text(Attributions()[0], "from"), "changed");
    EXPECT_EQ(AttributionData::Parse(PlayerPrefsData::AttributionData())->Network, "Changed");
}

TEST_F(AttributionTest, AStoredTextThatDoesNotParseCountsAsNone) {
    // The cases are broken JSON, JSON that is not an object, and two objects whose fields have the
    // wrong type. A single wrong field makes the whole text count as unreadable.
    for (const char* unreadable : {"{not json", "[1, 2]", R"({"Network": 5})", R"({"CostAmount": "free"})"}) {
        SCOPED_TRACE(unreadable);
        EXPECT_FALSE(AttributionData::Parse(unreadable));
    }
    // Written straight to the preference key, since the normal setter is given text made by
    // ToString. The platform is then asked as in a first run.
    engine::PlayerPrefs::SetString("ov.an.at", "{not json");
    Start(Record("Fresh"));
    ASSERT_EQ(Attributions().size(), 1u);
    EXPECT_EQ(Text(Attributions()[0], "network"), "Fresh");
}

TEST_F(AttributionTest, TheTextFormReadsBack) {
    AttributionData data = AttributionData::FromRecord(Record("Organic"));
    EXPECT_EQ(AttributionData::Parse(data.ToString()), data);
    // A missing cost is written as null rather than 0, and it has to read back as missing, so that
    // "no cost known" stays different from a cost of zero.
    data.CostAmount.reset();
    const std::string text = data.ToString();
    // Finding the text at position 0 means that the output starts with it, which fixes the order
    // of the first fields as well as the format without spaces.
    EXPECT_EQ(text.rfind(R"({"Network":"Organic","Campaign":)", 0), 0u);
    EXPECT_NE(text.find(R"("CostAmount":null,"CostCurrency":"")"), std::string::npos);
    EXPECT_EQ(AttributionData::Parse(text), data);
}

// "ab_test" reads "none" until a fetch delivers a name and a group; a new pair is stored, set as Firebase
// user properties and reported once.
TEST_F(AnalyticsManagerTest, TheAbTestIsNoneUntilAFetchDeliversBothNameAndGroup) {
    // Only the name is delivered at first. Half a pair must neither change "ab_test" nor send an
    // event.
    StartRemoteConfig({{"ab_test_name", "colours"}});
    StartAnalytics();
    AnalyticsManager::LogEvent("before");
    EXPECT_EQ(Text(Events(AP::Firebase).at(0), "ab_test"), "none");

    engine::ScopedLogCapture log;
    // The service now has both halves, but they count only after the fetch below has completed and
    // been activated.
    sdks::firebase::RemoteConfigControl::Current().SetServiceValues(
        {{"ab_test_name", "colours"}, {"ab_test_group", "blue"}});
    RemoteConfig::RemoteConfigManager::FetchRemote();
    StepsUntil([] { return RemoteConfig::RemoteConfigManager::FetchedAndActivated(); });
    AnalyticsManager::LogEvent("after");

    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "[CheckAb] Setup AbName=colours AbGroup=blue"));
    // The report comes from the fetch itself, between the two events logged here, and once only.
    EXPECT_EQ(recording.EventNames(AP::Firebase), (Names{"before", "ab_test", "after"}));
    const Delivery abTest = Events(AP::Firebase)[1];
    EXPECT_EQ(NamesOf(abTest), (Names{"test_name", "group_name", "session_id"}));
    EXPECT_EQ(Text(Events(AP::Firebase)[2], "ab_test"), "colours:blue");
    EXPECT_EQ(RemoteConfig::RemoteConfigManager::GetLocalString("ab_test_group"), "blue");
    EXPECT_EQ(sdks::firebase::FirebaseAnalyticsControl::Current().UserProperties().at("ab_group_name"),
              "blue");

    // The same pair again is not reported again, also in a later run.
    Restart();
    // The new run gets the complete pair from the start, but it equals the one kept locally, so
    // the "ab_test" event is not sent again.
    StartRemoteConfig({{"ab_test_name", "colours"}, {"ab_test_group", "blue"}});
    StartAnalytics();
    EXPECT_TRUE(Events(AP::Firebase).empty());
}

TEST_F(AnalyticsManagerTest, TheSdkEventsCarryTheirParametersToTheMainPlatformsWithoutTheCommonOnes) {
    StartRemoteConfig();
    // Both platforms run but only Firebase is a main platform, so none of the events below may
    // appear at Adjust.
    StartAnalytics(Platforms(AP::Firebase | AP::Adjust, AP::Firebase));
    AnalyticsManager::ConsentAction(true, 3);
    // The granted call makes two events and the refused one a single event, which is why six calls
    // give seven events.
    AnalyticsManager::IDFAAction(true);
    AnalyticsManager::IDFAAction(false);
    AnalyticsManager::SendNotificationOpen("daily", "2026-01-01 10:00:00Z");
    // The replacement event is the exception in the list: it is expected without "session_id".
    AnalyticsManager::SendRewardedReplacement("hint", 1.5, 0.5);
    AnalyticsManager::SendResetProgress();

    const struct {
        const char* event;
        Names parameters;
    } expected[] = {
        {"consent_action", {"session_id", "ads_permissions", "all_permissions"}},
        {"att_action", {"session_id", "action"}},
        {"att_allow", {"session_id"}},
        {"att_action", {"session_id", "action"}},
        {"push_open", {"session_id", "key", "notification_time"}},
        {"ads_rewarded_replacement", {"ecpm_reward", "ecpm_inter", "placement"}},
        {"user_data_erase", {"session_id"}},
    };
    const auto events = Events(AP::Firebase);
    ASSERT_EQ(events.size(), std::size(expected));
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].event);
        EXPECT_EQ(NamesOf(events[i]), expected[i].parameters) << expected[i].event;
    }
    EXPECT_EQ(Text(events[3], "action"), "rejected");
    EXPECT_EQ(events[0].parameters.at("ads_permissions"), ParameterValue(true));
    EXPECT_TRUE(Events(AP::Adjust).empty());

    // Unlike the events above, the request to forget the user must reach every running platform,
    // including Adjust, which is no main platform here.
    AnalyticsManager::FogetMe();
    EXPECT_EQ(recording.To(AP::Firebase, "forget").size(), 1u);
    EXPECT_EQ(recording.To(AP::Adjust, "forget").size(), 1u);
}

TEST_F(AnalyticsManagerTest, TheTextUtilities) {
    EXPECT_TRUE(AnalyticsManager::TrimString("", 3).empty());
    // Seven characters give pieces of 3, 3 and 1. An exact multiple, as in the next line, must not
    // leave an empty piece at the end, and an empty text gives no pieces at all.
    EXPECT_EQ(AnalyticsManager::TrimString("abcdefg", 3), (Names{"abc", "def", "g"}));
    EXPECT_EQ(AnalyticsManager::TrimString("abc", 3), (Names{"abc"}));
    // The empty form has a space between the braces, while the filled form below has none before
    // its closing brace. Truth values are written with a capital letter, and a missing value as
    // null.
    EXPECT_EQ(AnalyticsManager::DictionaryToJsonString({}), "{ }");
    EXPECT_EQ(AnalyticsManager::DictionaryToJsonString(EventParameters{
                  {"name", std::string("owl")}, {"ratio", 0.5f}, {"on", true}, {"none", std::monostate{}}}),
              "{ name: owl, ratio: 0.5, on: True, none: null}");
}

}  // namespace
}  // namespace Orvanta::Analytics

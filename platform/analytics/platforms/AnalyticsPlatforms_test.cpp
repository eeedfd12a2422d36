/*
 * Runs the Firebase, Adjust, Facebook and engine analytics platforms against controllable SDKs and
 * compares what each SDK received. The control objects set how an SDK answers and when, and
 * afterwards give back the events, ids and settings it was handed. Step and Steps move the frames
 * on, so readiness, delays and the five-second wait are counted in frames. The Adjust tests first
 * package a key asset in a temporary folder, because the platform reads its app token from there;
 * the Firebase tests first drive the bootstrap to full readiness where they want events to pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/testing/AppFixture.h"
#include "platform/analytics/AdInfo.h"
#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"
#include "platform/analytics/platforms/AdjustKeys.h"
#include "platform/analytics/platforms/EngineAnalyticsPlatform.h"
#include "platform/analytics/platforms/FacebookAnalyticsPlatform.h"
#include "platform/analytics/platforms/FirebaseAnalyticsPlatform.h"
#include "platform/firebase/FirebaseManager.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"
#include "sdks/facebook/FacebookControl.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "sdks/firebase/MessagingControl.h"

namespace Orvanta::Analytics {
namespace {

using sdks::Timing;
using sdks::firebase::LoggedEvent;

class AnalyticsPlatformsTest : public engine::testing::AppFixture {
  protected:
    // The packaged resources hold an "AdjustKeys" asset with the given text, or none.
    void PackageKeys(const std::string& text) {
        engine::Resources::SetRoot(resources.Path().string());
        // The type is registered even when no file is written, so an empty text tests a missing
        // asset rather than an unknown type.
        AdjustKeys::RegisterAssetType();
        if (!text.empty())
            engine::io::WriteAllText(resources.Path() / "AdjustKeys.asset", text);
    }
    void FirebaseFullyReady() {
        FirebaseManagers::FirebaseManager::Initialize();
        while (!FirebaseManagers::FirebaseManager::IsFullReady())
            Step();
    }
    // Starts the platform to its end; the error it fails with, empty when it started.
    std::string Start(IAnalyticsPlatform& platform) {
        bool ready = false;
        auto task = platform.Initialize([&ready] { ready = true; });
        // The frames let the asset load and the one-frame wait at the end of Adjust's start pass.
        // Ten is a limit: a start that hangs fails the check below instead of looping for ever.
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame)
            Step();
        EXPECT_TRUE(task.IsCompleted());
        try {
            // GetResult rethrows what the coroutine threw. A failed start must not have called the
            // ready callback, and a successful one must have.
            task.GetResult();
        } catch (const std::exception& error) {
            EXPECT_FALSE(ready);
            return error.what();
        }
        EXPECT_TRUE(ready);
        return {};
    }
    std::shared_ptr<AdjustAnalyticsPlatform> StartedAdjust() {
        PackageKeys(
            R"({"$type": "AdjustKeys", "GooglePlayKey": "app-token-1", "UrlStrategyDomains": ["a", "b"]})");
        // Made shared because the platform takes weak_from_this for its SDK callbacks; on an
        // unshared object that pointer is empty and the answers are dropped.
        auto adjust = std::make_shared<AdjustAnalyticsPlatform>();
        EXPECT_EQ(Start(*adjust), "");
        return adjust;
    }
    static Ads::AdInfo Ad(std::string platform) {
        Ads::AdInfo::Fields fields;
        fields.Platform = std::move(platform);
        fields.ADUnitIdentifier = "unit-7";
        fields.NetworkName = "network";
        fields.NetworkPlacement = "net-place";
        fields.AdFormat = "REWARDED";
        fields.CreativeIdentifier = "creative";
        fields.Revenue = 0.02;
        fields.Currency = "USD";
        fields.AbTestName = "test-a";
        // This placement differs from every placement the tests pass in, so the result shows which
        // of the two was used.
        fields.CustomAnalyticsParameters =
            EventParameters{{"placement", std::string("custom")}, {"extra", 1}};
        return Ads::AdInfo(std::move(fields));
    }
    const std::vector<LoggedEvent>& FirebaseEvents() const {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }

    engine::io::testing::TempFolder resources;
};

// Every kind of value as Firebase takes it; before the Firebase bootstrap is fully ready nothing goes.
TEST_F(AnalyticsPlatformsTest, FirebaseConvertsEachKindAndDropsEverythingBeforeFullReadiness) {
    FirebaseAnalyticsPlatform firebase;
    EventParameters early{{"n", 1}};
    firebase.LogEvent("too_early", early);
    firebase.SetUserId("too-early");
    EXPECT_TRUE(FirebaseEvents().empty());
    FirebaseFullyReady();

    // One parameter for each kind; 1 << 40 does not fit in 32 bits, so a narrowing conversion
    // would show.
    EventParameters parameters{{"absent", std::monostate{}},
                               {"int", std::int32_t{-3}},
                               {"long", std::int64_t{1} << 40},
                               {"float", 0.5f},
                               {"double", 0.25},
                               {"text", std::string("owl")},
                               {"yes", true},
                               {"no", false}};
    firebase.LogEvent("kinds", parameters);
    // A set with nothing but an absent value still sends the event, with an empty parameter list.
    EventParameters nothing{{"absent", std::monostate{}}};
    firebase.LogEvent("by_name", nothing);
    firebase.SetUserId("user-1");

    // Two events and not three: the early one was dropped, not kept until Firebase was ready.
    ASSERT_EQ(FirebaseEvents().size(), 2u);
    // The absent value is left out, integers widen to 64 bits, floats to double, and true and
    // false become 1 and 0. 0.5 and 0.25 are exact in binary, so the comparison needs no
    // tolerance.
    EXPECT_EQ(FirebaseEvents()[0], (LoggedEvent{"kinds",
                                                {{"int", std::int64_t{-3}},
                                                 {"long", std::int64_t{1} << 40},
                                                 {"float", 0.5},
                                                 {"double", 0.25},
                                                 {"text", "owl"},
                                                 {"yes", std::int64_t{1}},
                                                 {"no", std::int64_t{0}}}}));
    EXPECT_EQ(FirebaseEvents()[1], (LoggedEvent{"by_name", {}}));
    EXPECT_EQ(sdks::firebase::FirebaseAnalyticsControl::Current().UserId(), "user-1");

    firebase.FogetMe();
    EXPECT_FALSE(sdks::firebase::FirebaseAnalyticsControl::Current().CollectionEnabled());
    EXPECT_EQ(sdks::firebase::FirebaseAnalyticsControl::Current().Resets(), 1);
}

TEST_F(AnalyticsPlatformsTest, FirebaseImpressionsAreTheirOwnEventsThenAdImpressionWithTextsSplitAt100) {
    FirebaseFullyReady();
    FirebaseAnalyticsPlatform firebase;
    Ads::AdInfo ad = Ad("AppLovin");
    // 250 characters split at 100 give pieces of 100, 100 and 50, expected below as mode_0, mode_1
    // and mode_2.
    const EventParameters additional{{"mode", std::string(250, 'm')}};

    firebase.SendAdInterstitialImpression(ad, "level_end", additional);
    firebase.SendAdBannerImpression(ad, {});

    // Each impression makes two events: 0 and 1 belong to the interstitial, 2 and 3 to the banner.
    ASSERT_EQ(FirebaseEvents().size(), 4u);
    std::vector<std::string> names;
    for (const auto& parameter : FirebaseEvents()[0].parameters)
        names.push_back(parameter.name);
    EXPECT_EQ(FirebaseEvents()[0].name, "ads_interstitial_impression");
    // The order counts too. "extra" comes from the ad's own parameters, and "placement" appears
    // once although both the ad and the caller name one.
    EXPECT_EQ(names, (std::vector<std::string>{"session_id", "networkName", "networkPlacement", "creativeId",
                                               "revenue", "placement", "test_name", "mediator",
                                               "ad_unit_name", "extra", "mode_0", "mode_1", "mode_2"}));
    const auto& interstitial = FirebaseEvents()[0].parameters;
    EXPECT_EQ(interstitial[5].value, decltype(interstitial[5].value)(std::string("level_end")))
        << "the caller's placement, not the ad's own";
    EXPECT_EQ(std::get<std::string>(interstitial[12].value).size(), 50u);
    // The general event follows with its own names: the revenue of 0.02 goes as "value", and
    // neither the session nor the additional parameters are in it.
    EXPECT_EQ(FirebaseEvents()[1], (LoggedEvent{"ad_impression",
                                                {{"ad_platform", "AppLovin"},
                                                 {"ad_source", "network"},
                                                 {"ad_unit_name", "unit-7"},
                                                 {"ad_format", "REWARDED"},
                                                 {"value", 0.02},
                                                 {"currency", "USD"}}}));
    EXPECT_EQ(FirebaseEvents()[2].name, "ads_banner_impression");
    // A banner call takes no placement, so the field is sent empty; the ad's own "custom" does not
    // fill it.
    EXPECT_EQ(FirebaseEvents()[2].parameters[5], (sdks::firebase::Parameter{"placement", ""}));
}

// Each rule of the attribution events: the token table names the event; "revenue_threshold" gives "value"
// and "currency" to the service as partner parameters and takes them out of the set the later platforms
// see; the rest are callback parameters in the invariant text.
TEST_F(AnalyticsPlatformsTest, AttributionEventsFollowTheTokenTableAndTheirParameterRules) {
    auto adjust = StartedAdjust();
    // The table is read at each LogEvent, so it can be set after the start. An entry with an empty
    // token counts as no entry.
    AdjustAnalyticsPlatform::SetTokens(
        {{"revenue_threshold", "tok-rev"}, {"game_win", "tok-win"}, {"empty", ""}});
    auto& control = sdks::adjust::AdjustControl::Current();

    EventParameters none;
    adjust->LogEvent("unlisted", none);
    adjust->LogEvent("empty", none);
    EXPECT_TRUE(control.Events().empty());

    EventParameters threshold{{"value", 0.5f}, {"currency", std::string("USD")}, {"threshold", 0.25f}};
    adjust->LogEvent("revenue_threshold", threshold);
    EXPECT_EQ(threshold.size(), 1u);
    EXPECT_TRUE(threshold.contains("threshold"));
    EventParameters kinds{
        {"absent", std::monostate{}}, {"float", 0.5f}, {"double", 1.25}, {"int", 7},
        {"long", std::int64_t{-8}},   {"yes", true},   {"no", false},    {"text", std::string("a b")}};
    adjust->LogEvent("game_win", kinds);

    ASSERT_EQ(control.Events().size(), 2u);
    // The partner parameters stand with currency first, the order in which LogEvent looks for
    // them, although the set began with value.
    EXPECT_EQ(control.Events()[0],
              (sdks::adjust::AdjustEvent{
                  "tok-rev", {{"currency", "USD"}, {"value", "0.5"}}, {{"threshold", "0.25"}}}));
    // Unlike Firebase, an absent value is kept, as the text "null", and booleans become "True" and
    // "False".
    EXPECT_EQ(control.Events()[1].callbackParameters, (sdks::adjust::AdjustParameters{{"absent", "null"},
                                                                                      {"float", "0.5"},
                                                                                      {"double", "1.25"},
                                                                                      {"int", "7"},
                                                                                      {"long", "-8"},
                                                                                      {"yes", "True"},
                                                                                      {"no", "False"},
                                                                                      {"text", "a b"}}));
}

TEST_F(AnalyticsPlatformsTest, AdRevenueGoesByTheMediationsSourceAndUnknownMediationsAreNotTracked) {
    auto adjust = StartedAdjust();
    const struct {
        const char* platform;
        const char* source;
    } cases[] = {{"AppLovin", "applovin_max_sdk"}, {"Admob", "admob_sdk"}, {"IronSource", "ironsource_sdk"}};
    for (const auto& c : cases) {
        Ads::AdInfo ad = Ad(c.platform);
        adjust->SendAdRewardedImpression(ad, "hint", {});
        const auto& tracked = sdks::adjust::AdjustControl::Current().AdRevenues().back();
        EXPECT_EQ(
            tracked,
            (sdks::adjust::AdjustAdRevenue{
                c.source, 0.02, "USD", "network", "unit-7", "net-place", {{"custom_ad_type", "rewarded"}}}))
            << c.platform;
    }
    Ads::AdInfo banner = Ad("AppLovin");
    adjust->SendAdBannerImpression(banner, {});
    EXPECT_EQ(sdks::adjust::AdjustControl::Current().AdRevenues().back().callbackParameters,
              (sdks::adjust::AdjustParameters{{"custom_ad_type", "banner"}}));
    Ads::AdInfo unknown = Ad("SomeOtherMediation");
    adjust->SendAdInterstitialImpression(unknown, "level_end", {});
    // Three rewarded ads and one banner make four; the unknown mediation added none.
    EXPECT_EQ(sdks::adjust::AdjustControl::Current().AdRevenues().size(), 4u);

    adjust->FogetMe();
    EXPECT_TRUE(sdks::adjust::AdjustControl::Current().Forgotten());
}

TEST_F(AnalyticsPlatformsTest, TheAttributionSdkStartsWithThePackagedTokenWhichNeverReachesTheLog) {
    // Opened before the start, since messages logged earlier would escape the search for the token
    // below.
    engine::ScopedLogCapture log;
    auto adjust = StartedAdjust();
    const auto& config = sdks::adjust::AdjustControl::Current().Config();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->appToken, "app-token-1");
    EXPECT_EQ(config->environment, sdks::adjust::AdjustEnvironment::Production);
    EXPECT_TRUE(sdks::adjust::AdjustControl::Current().Silent());
    EXPECT_EQ(config->urlStrategy->domains, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(adjust->IsInitialized());
    for (const auto& entry : log->Entries())
        EXPECT_EQ(entry.message.find("app-token-1"), std::string::npos) << entry.message;
}

TEST_F(AnalyticsPlatformsTest, TheAttributionPlatformFailsToStartWithoutKeysOrAppToken) {
    // The first row packages no asset at all. The second packages one without GooglePlayKey, the
    // only key the platform reads, so the IosKey does not help.
    const struct {
        const char* asset;
        const char* error;
    } cases[] = {
        {"", "No Adjust keys found. Need to create AdjustKeys in root resources"},
        {R"({"$type": "AdjustKeys", "IosKey": "ios-only"})", "No Adjust appToken set this platform"},
    };
    for (const auto& c : cases) {
        PackageKeys(c.asset);
        AdjustAnalyticsPlatform adjust;
        EXPECT_EQ(Start(adjust), c.error);
        EXPECT_FALSE(adjust.IsInitialized());
        EXPECT_FALSE(sdks::adjust::AdjustControl::Current().Config());
        std::filesystem::remove(resources.Path() / "AdjustKeys.asset");
        // The old App is destroyed before the next is built; a plain assignment would build the
        // new one while the old still lived.
        app.reset();
        app = std::make_unique<engine::App>();
    }
}

// The push token of uninstall tracking is asked for once per run, and only once Firebase is fully ready.
TEST_F(AnalyticsPlatformsTest, ThePushTokenIsRequestedOnceAfterFirebaseIsFullyReady) {
    auto& messaging = sdks::firebase::MessagingControl::Current();
    messaging.SetToken("push-1");
    messaging.GetToken().Succeed(Timing::AtOnce());
    auto adjust = StartedAdjust();  // the Automatic mode asks at start
    // This second request arrives while the one from the start still waits for Firebase, so
    // neither has reached the messaging SDK yet.
    adjust->RequestUninstallTrackingPushToken();
    EXPECT_FALSE(messaging.RegistrationOnStartEnabled());
    EXPECT_EQ(messaging.GetToken().Calls(), 0);

    FirebaseFullyReady();
    // Readiness has released the waiting request, and these two further ones meet its flag and do
    // nothing; the count of calls stays at 1.
    adjust->RequestUninstallTrackingPushToken();
    adjust->SetUninstallTrackingPushTokenRequestMode(UninstallTrackingPushTokenRequestMode::Automatic);
    Steps(2);
    EXPECT_TRUE(messaging.RegistrationOnStartEnabled());
    EXPECT_EQ(messaging.GetToken().Calls(), 1);
    EXPECT_EQ(sdks::adjust::AdjustControl::Current().PushToken(), "push-1");
    // A token that comes later goes through the TokenReceived handler and replaces the first,
    // without another GetToken call.
    messaging.ReceiveToken("push-2");
    EXPECT_EQ(sdks::adjust::AdjustControl::Current().PushToken(), "push-2");
}

// A second caller while the first still waits for the device id gets what is known after at most 5 s.
TEST_F(AnalyticsPlatformsTest, ASecondIdRequestWaitsAtMostFiveSeconds) {
    auto& control = sdks::adjust::AdjustControl::Current();
    control.SetAdid("adid-1");
    // The id comes after 600 frames. The wait of 5 s ends at frame 300 below, which makes a frame
    // 1/60 s and puts the answer at about 10 s, well after the second caller has given up.
    control.Adid().Succeed(Timing::AfterFrames(600));
    auto adjust = StartedAdjust();
    auto first = adjust->GetUserIdAsync();
    auto second = adjust->GetUserIdAsync();
    EXPECT_EQ(adjust->GetUserId(), "");

    Steps(299);
    EXPECT_FALSE(second.IsCompleted());
    // After 299 frames about 4.98 s have passed; the 300th reaches 5 s and ends the second wait.
    Step();
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    // Running out of time is no error: the task succeeds with the id as known, still empty.
    EXPECT_EQ(second.GetResult(), "");
    EXPECT_FALSE(first.IsCompleted());
    // 300 + 310 = 610 frames pass in all, beyond the delay of 600, so the first caller has its id.
    Steps(310);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(first.GetResult(), "adid-1");
    EXPECT_EQ(adjust->GetUserId(), "adid-1");
}

TEST_F(AnalyticsPlatformsTest, FacebookStartsWithItsPlatformOrLaterWhenTheGameStartsIt) {
    struct Settings : Interfaces::IAnalyticsPlatformsConfig {
        bool autoInitialization = false;
        bool FacebookAutoInitialization() const override { return autoInitialization; }
    };
    auto& facebook = sdks::facebook::FacebookControl::Current();
    facebook.Init().Succeed(Timing::AtOnce());

    FacebookAnalyticsPlatform manual;
    auto settings = std::make_shared<Settings>();
    // It returns the same settings whatever type is asked for, which is enough while the platform
    // resolves this one interface.
    struct Resolver : engine::di::IObjectResolver {
        std::shared_ptr<Settings> settings;
        std::shared_ptr<void> ResolveShared(std::type_index) override { return settings; }
        std::vector<std::shared_ptr<void>> ResolveAllShared(std::type_index) override { return {}; }
    } resolver;
    resolver.settings = settings;
    manual.InjectFrom(resolver);
    bool ready = false;
    auto task = manual.Initialize([&ready] { ready = true; });
    EXPECT_TRUE(ready) << "at once";
    // With automatic start off, Initialize calls back without starting the SDK, so ready and
    // IsInitialized differ until ManualInitialize.
    EXPECT_FALSE(manual.IsInitialized());
    manual.ManualInitialize();
    EXPECT_TRUE(manual.IsInitialized());
    EXPECT_EQ(facebook.Activations(), 1);
    EXPECT_TRUE(facebook.AutoLogAppEvents());

    EventParameters parameters{{"level", 3}, {"none", std::monostate{}}};
    manual.LogEvent("fb_level", parameters);
    ASSERT_EQ(facebook.Events().size(), 1u);
    // The absent value stays in the set here, where Firebase leaves it out.
    EXPECT_EQ(
        facebook.Events()[0],
        (sdks::facebook::AppEvent{"fb_level", std::nullopt, {{"level", 3}, {"none", std::monostate{}}}}));

    FacebookAnalyticsPlatform automatic;  // nothing configures it: it starts with its platform
    EXPECT_EQ(Start(automatic), "");
    EXPECT_EQ(facebook.Activations(), 2) << "the SDK runs already: the app is activated";
}

TEST_F(AnalyticsPlatformsTest, TheEnginesAnalyticsTakesEventsAsCustomEvents) {
    EngineAnalyticsPlatform engineAnalytics;
    EXPECT_EQ(Start(engineAnalytics), "");
    EventParameters parameters{{"mode", std::string("daily")}};
    engineAnalytics.LogEvent("game_start", parameters);
    // The event is read from the list of those held back, where it keeps its name and its text
    // parameter.
    const auto& held = sdks::engineanalytics::EngineAnalyticsControl::Current().HeldBack();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0],
              (sdks::engineanalytics::CustomEventRecord{"game_start", {{"mode", std::string("daily")}}}));
}

}  // namespace
}  // namespace Orvanta::Analytics

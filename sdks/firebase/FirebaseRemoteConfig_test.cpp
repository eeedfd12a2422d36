#include "sdks/firebase/FirebaseRemoteConfig.h"

#include <gtest/gtest.h>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/RemoteConfigControl.h"
#include "engine/testing/RestartFixture.h"

namespace sdks::firebase {
namespace {

class FirebaseRemoteConfigTest : public engine::testing::RestartFixture {
  protected:
    static FirebaseRemoteConfig& Config() { return FirebaseRemoteConfig::DefaultInstance(); }

    // Fetches and activates at once.
    static void FetchAndActivate() {
        Config().FetchAsync(engine::TimeSpan::Zero).GetResult();
        ASSERT_TRUE(Config().ActivateAsync().GetResult());
    }
};

TEST_F(FirebaseRemoteConfigTest, FetchedValuesAreReadOnlyOnceActivated) {
    auto& control = RemoteConfigControl::Current();
    control.SetServiceValues({{"inter_start", "6"}});
    engine::Task<> fetch = Config().FetchAsync(engine::TimeSpan::Zero);
    EXPECT_EQ(Config().Info().LastFetchStatus, FetchStatus::Pending);
    Step();
    EXPECT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(Config().Info().LastFetchStatus, FetchStatus::Success);
    EXPECT_EQ(control.LastCacheExpiration(), engine::TimeSpan::Zero);
    EXPECT_EQ(Config().GetValue("inter_start").Source(), ValueSource::Static);

    engine::Task<bool> activate = Config().ActivateAsync();
    Step();
    EXPECT_TRUE(activate.GetResult());
    ConfigValue value = Config().GetValue("inter_start");
    EXPECT_EQ(value.Source(), ValueSource::Remote);
    EXPECT_EQ(value.LongValue(), 6);
    EXPECT_EQ(Config().GetValue("missing").StringValue(), "");

    engine::Task<bool> again = Config().ActivateAsync();
    Step();
    EXPECT_FALSE(again.GetResult());
}

TEST_F(FirebaseRemoteConfigTest, AFailedFetchFaultsAndKeepsTheValuesInForce) {
    auto& control = RemoteConfigControl::Current();
    control.Fetch().Succeed(Timing::AtOnce());
    control.Activate().Succeed(Timing::AtOnce());
    control.SetServiceValues({{"sounds", "0"}});
    FetchAndActivate();

    control.SetServiceValues({{"sounds", "1"}});
    control.Fetch().FailOnce("no network", Timing::AfterFrames(2));
    engine::Task<> fetch = Config().FetchAsync(engine::TimeSpan::Zero);
    Step();
    EXPECT_EQ(Config().Info().LastFetchStatus, FetchStatus::Pending);
    Step();
    EXPECT_EQ(Config().Info().LastFetchStatus, FetchStatus::Failure);
    EXPECT_THROW(fetch.GetResult(), SdkError);
    EXPECT_FALSE(Config().ActivateAsync().GetResult());
    EXPECT_EQ(Config().GetValue("sounds").BooleanValue(), false);
}

TEST_F(FirebaseRemoteConfigTest, AFetchFromAnotherThreadCompletesOnTheMainThread) {
    RemoteConfigControl::Current().Fetch().Succeed(Timing::OtherThread());
    engine::Task<> fetch = Config().FetchAsync(engine::TimeSpan::Zero);
    StepUntil([&] { return fetch.IsCompleted(); });
    EXPECT_TRUE(fetch.IsCompletedSuccessfully());
    EXPECT_EQ(Config().Info().LastFetchStatus, FetchStatus::Success);
}

TEST_F(FirebaseRemoteConfigTest, ARestartKeepsTheActiveValuesAndAFetchNotYetActivated) {
    RemoteConfigControl::Current().Fetch().Succeed(Timing::AtOnce());
    RemoteConfigControl::Current().Activate().Succeed(Timing::AtOnce());
    RemoteConfigControl::Current().SetServiceValues({{"max_lives", "7"}});
    FetchAndActivate();
    RemoteConfigControl::Current().SetServiceValues({{"max_lives", "9"}});
    Config().FetchAsync(engine::TimeSpan::Zero).GetResult();

    Restart();
    EXPECT_EQ(Config().GetValue("max_lives").LongValue(), 7);
    RemoteConfigControl::Current().Activate().Succeed(Timing::AtOnce());
    EXPECT_TRUE(Config().ActivateAsync().GetResult());
    EXPECT_EQ(Config().GetValue("max_lives").LongValue(), 9);

    Restart();
    EXPECT_EQ(Config().GetValue("max_lives").LongValue(), 9);
}

TEST_F(FirebaseRemoteConfigTest, AnUnreadableCacheIsOneErrorNamingItAndHoldsNoValues) {
    for (const char* text : {"{not json", R"({"active": {"max_lives": 5}})", "[1]", R"({"fetched": {}})"}) {
        engine::io::WriteAllText(folder / "firebase-remote-config.json", text);
        Restart();
        engine::ScopedLogCapture log;
        EXPECT_EQ(Config().GetValue("max_lives").Source(), ValueSource::Static) << text;
        EXPECT_EQ(log->Count(engine::LogLevel::Error), 1u) << text;
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                                  "firebase-remote-config.json is unreadable and is ignored"))
            << text;
    }
}

TEST(ConfigValueTest, ReadingsOfTheText) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> integer;
        std::optional<double> number;
        std::optional<bool> boolean;
    };
    const Case cases[] = {
        {"42", 42, 42.0, std::nullopt},
        {"-7", -7, -7.0, std::nullopt},
        {"0.5", std::nullopt, 0.5, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"false", std::nullopt, std::nullopt, false},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ConfigValue value(ValueSource::Remote, c.text);
        EXPECT_EQ(value.LongValue(), c.integer) << c.text;
        EXPECT_EQ(value.DoubleValue(), c.number) << c.text;
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
    }
}

}  // namespace
}  // namespace sdks::firebase

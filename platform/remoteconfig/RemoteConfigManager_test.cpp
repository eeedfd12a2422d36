#include "platform/remoteconfig/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/errors/Errors.h"
#include "engine/log/Log.h"
#include "engine/testing/RestartFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/CoreModuleRemoteKey.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Orvanta::RemoteConfig {
namespace {

using sdks::firebase::RemoteConfigControl;

// The model for the GetClass tests. Count starts at 0, a number no test expects, so a field left
// unread would show up.
struct Limits {
    std::int32_t Count = 0;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Count", &Limits::Count}}; }
};

// Two runs of the game over one data folder, each registering the same table and starting the remote
// configuration the way the start-up does: Firebase first.
class RemoteConfigManagerTest : public engine::testing::RestartFixture {
  protected:
    static std::shared_ptr<RemoteConfigValue> Value(RemoteConfigValue::Value value) {
        return std::make_shared<RemoteConfigValue>(std::move(value), "unset");
    }

    // "limits" has a default that parses as Limits, while "broken" has one that is not JSON, which
    // leaves GetClass nothing to fall back on.
    static void Register() {
        RemoteConfigManager::RegisterValues(RemoteDefaults{{"count", Value(1)},
                                                           {"name", Value(std::string("default"))},
                                                           {"on", Value(false)},
                                                           {"limits", Value(std::string(R"({"Count": 1})"))},
                                                           {"broken", Value(std::string("oops"))}});
    }

    // Records the manager's events as "name value".
    void Follow() {
        // Call this before Start: initialisation and defaults are raised once per run, and a later
        // listener would miss them.
        RemoteConfigManager::OnInitializeComplete().Add([this](bool v) { Record("initialized", v); });
        RemoteConfigManager::OnSetDefaultValues().Add([this](bool v) { Record("defaults", v); });
        RemoteConfigManager::OnFetchComplete().Add([this](bool v) { Record("fetched", v); });
    }
    void Record(const std::string& name, bool value) { events.push_back(name + " " + (value ? "1" : "0")); }

    // Both calls return before the manager is initialised; frames must be stepped before anything
    // can be read.
    static void Start() {
        FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
    }

    // A run that registers the table, fetches the service's values and activates them.
    void RunWithActivatedFetch(std::map<std::string, std::string> serviceValues) {
        // The service's values are set before Start because the fetch begins as part of
        // initialisation.
        Service().SetServiceValues(std::move(serviceValues));
        Register();
        Start();
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }

    static RemoteConfigControl& Service() { return RemoteConfigControl::Current(); }

    // The stand-in answers on the main thread: frames are stepped without waiting for other threads.
    template <class Condition>
    void StepUntil(Condition condition) {
        // The condition is tested before each step, so one that already holds costs no frame and a
        // test can stop at the first frame where it turns true. The limit of 200 keeps a condition
        // that never holds from hanging the run.
        for (int frame = 0; frame < 200 && !condition(); ++frame)
            Step();
        // A fatal assertion returns from this helper only; the calling test carries on with its
        // next line.
        ASSERT_TRUE(condition()) << "not reached within 200 frames";
    }

    // Kept across Restart, so a two-run test either clears it or expects the events of both runs
    // in a row.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// Calls each operation in the window between Start and the first frame, when the table is
// registered but the manager is not yet initialised.
TEST_F(RemoteConfigManagerTest, EveryReadAndWriteBeforeInitialisationFailsNamingTheKey) {
    using M = RemoteConfigManager;
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // Each message is the part after the common prefix. max_lives is not in the registered table,
    // yet it gets the same error as the others: initialisation is checked before the key is looked
    // up.
    const Case cases[] = {
        {[] { M::GetBool("on"); }, "get bool by key on"},
        {[] { M::GetInt("count"); }, "get int by key count"},
        {[] { M::GetString("name"); }, "get string by key name"},
        {[] { M::GetFloat("count"); }, "get float by key count"},
        {[] { M::GetClass<Limits>("limits"); }, "get class Limits by key limits"},
        {[] { M::GetLocalInt("count"); }, "get local int by key count"},
        {[] { M::SetLocalInt("count", 2); }, "set local int by key count"},
        {[] { M::GetLocalBool("on"); }, "get local bool by key on"},
        {[] { M::SetLocalBool("on", true); }, "set local bool by key on"},
        {[] { M::GetLocalString("name"); }, "get local string by key name"},
        {[] { M::SetLocalString("name", "x"); }, "set local string by key name"},
        {[] { M::HasLocalKey("name"); }, "check has local key name"},
        {[] { M::SaveIfNotSavedInt("count"); }, "save inf not saved int by key count"},
        {[] { M::SaveIfNotSavedString("name"); }, "save inf not saved string by key name"},
        {[] { M::GetInt(CoreModuleRemoteKey::max_lives); }, "get int by key max_lives"},
    };
    Register();
    Start();
    // The table below means something only in this state, so the test stops here if it does not
    // hold.
    ASSERT_FALSE(M::IsInitialized()) << "Firebase is not up before the next frame";
    for (const Case& c : cases) {
        try {
            c.call();
            // Reached only when the call returned normally. An exception of another type is not
            // caught below and fails the test by itself.
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const engine::InvalidOperationError& error) {
            EXPECT_EQ(error.what(), "[RemoteConfigManager] Not initialized on try " + std::string(c.message));
        }
    }
    // The table did call SetLocalInt("count", 2), whose copy would be stored under this prefixed
    // name.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("remote_count")) << "a refused write writes nothing";
    StepUntil([] { return M::IsInitialized(); });
    EXPECT_EQ(M::GetInt("count"), 1);
}

// Follows count through both sources: 1 then 7 in the first run, 7 then 9 in the second.
TEST_F(RemoteConfigManagerTest, TheFirstRunReadsDefaultsUntilItsFetchAndTheNextTheCacheBeforeItsOwn) {
    engine::ScopedLogCapture log;
    Service().SetServiceValues({{"count", "7"}});
    Register();
    Follow();
    // The listener reads count from inside the event, which shows that reads are already allowed
    // there and still give the default.
    std::vector<int> readAtInitialisation;
    RemoteConfigManager::OnInitializeComplete().Add(
        [&](bool) { readAtInitialisation.push_back(RemoteConfigManager::GetInt("count")); });
    Start();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    // The fetch has been started by now but not activated, so the service's 7 is not visible yet.
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 1);
    // No fetch had completed on this device, so the platform reported the cache stage with false
    // and left this flag down.
    EXPECT_FALSE(RemoteConfigManager::SettedCacheValues());
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 7);
    // With isDefault set the built-in 1 is still given, although 7 is now in force.
    EXPECT_EQ(RemoteConfigManager::GetInt("count", true), 1);
    EXPECT_EQ(readAtInitialisation, std::vector<int>{1});
    EXPECT_EQ(events, (Events{"initialized 1", "defaults 1", "fetched 1"}));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "No values cached by an earlier run"));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Info,
                      "[RemoteConfigManager] Fetched values activated; remote values in force: count=7"));

    // The stored first-fetch flag and the service's active values outlive the restart; the
    // registered table and the listeners do not.
    Restart();
    events.clear();
    engine::ScopedLogCapture secondLog;
    Service().SetServiceValues({{"count", "9"}});
    // Thirty frames of delay open a window in which the cache is active and this run's fetch is
    // still under way. Without it, 7 might be replaced by 9 before the test could see it.
    Service().Fetch().Succeed(sdks::Timing::AfterFrames(30));
    Register();
    Follow();
    Start();
    StepUntil([] { return RemoteConfigManager::SettedCacheValues(); });
    EXPECT_FALSE(RemoteConfigManager::FetchedAndActivated());
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 7) << "the first run's value, from the cache";
    EXPECT_EQ(RemoteConfigManager::GetInt("count", true), 1);
    EXPECT_TRUE(
        secondLog->Contains(engine::LogLevel::Info,
                            "Values cached by an earlier run activated; remote values in force: count=7"));
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 9);
    // The cache stage adds no entry, because the manager offers no event for it.
    EXPECT_EQ(events, (Events{"initialized 1", "defaults 1", "fetched 1"}));
}

TEST_F(RemoteConfigManagerTest, AServiceGivenNoValuesHoldsWhatItLastDelivered) {
    RunWithActivatedFetch({{"count", "7"}});
    Restart();
    Register();
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 7);
}

TEST_F(RemoteConfigManagerTest, AFailedActivationOfTheCacheStillCountsAndReadsWhatIsActive) {
    RunWithActivatedFetch({{"count", "7"}});
    Restart();
    engine::ScopedLogCapture log;
    Service().SetServiceValues({{"count", "9"}});
    // Hits the first activation of this run, the one for the cached values, since the fetch that
    // leads to the other one ends 30 frames later.
    Service().Activate().FailOnce("storage busy");
    Service().Fetch().Succeed(sdks::Timing::AfterFrames(30));
    Register();
    Start();
    StepUntil([] { return RemoteConfigManager::SettedCacheValues(); });
    // Activation failed, but the service's active set is still the one from the first run: neither
    // the new 9 nor the default 1.
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 7);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[RemoteConfigManager] Activation failed"));
}

// A failed fetch never sets the stored first-fetch flag, so the second run has no cache to
// activate and behaves just like the first.
TEST_F(RemoteConfigManagerTest, WithoutAnyCompletedFetchEveryRunReadsDefaultsAndHearsNoFetch) {
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            Restart();
        engine::ScopedLogCapture log;
        Service().SetServiceValues({{"count", "7"}});
        Service().Fetch().Fail("offline");
        Register();
        Follow();
        Start();
        // A failed fetch raises no event and sets no flag to wait for, so a fixed number of frames
        // is stepped.
        Steps(10);
        EXPECT_TRUE(RemoteConfigManager::IsInitialized());
        EXPECT_FALSE(RemoteConfigManager::SettedCacheValues()) << "run " << run;
        EXPECT_EQ(RemoteConfigManager::GetInt("count"), 1);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "No values cached by an earlier run"));
        EXPECT_FALSE(log->Contains("Fetched values activated"));
    }
    // The list holds both runs, one pair each, with no "fetched" entry in between, not even one
    // with 0.
    EXPECT_EQ(events, (Events{"initialized 1", "defaults 1", "initialized 1", "defaults 1"}));
}

TEST_F(RemoteConfigManagerTest, EachFetchThatIsActivatedIsHeardAndAFailedOneIsNot) {
    RemoteConfigManager::FetchRemote();  // before initialisation: ignored
    EXPECT_EQ(Service().Fetch().Calls(), 0);
    Follow();
    RunWithActivatedFetch({{"count", "7"}});
    // A repeated Initialize must start nothing; an extra fetch would show in the count of calls at
    // the end.
    RemoteConfigManager::Initialize();

    Service().SetServiceValues({{"count", "9"}});
    RemoteConfigManager::FetchRemote();
    // FetchRemote clears the flag before it returns. StepUntil below depends on that: a flag left
    // true would end the wait at once, with 7 still in force.
    EXPECT_FALSE(RemoteConfigManager::FetchedAndActivated()) << "a new fetch starts over, silently";
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 9);

    Service().SetServiceValues({{"count", "11"}});
    Service().Fetch().FailOnce("offline", sdks::Timing::AfterFrames(5));
    RemoteConfigManager::FetchRemote();
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 9) << "while the next fetch runs";
    // Ten frames outlast the five after which the fetch fails, so the checks below see the state
    // after the failure.
    Steps(10);
    EXPECT_FALSE(RemoteConfigManager::FetchedAndActivated());
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 9) << "the values in force stay";
    EXPECT_EQ(events, (Events{"initialized 1", "defaults 1", "fetched 1", "fetched 1"}));
    // The start-up fetch, the one that brought 9 and the failed one; the call before
    // initialisation and the second Initialize add none.
    EXPECT_EQ(Service().Fetch().Calls(), 3);
}

TEST_F(RemoteConfigManagerTest, AFailingListenerOfTheFetchIsLoggedAndTheFetchStillCountsForLaterRuns) {
    engine::ScopedLogCapture log;
    // Throws in the middle of the completion event, before the platform has stored its first-fetch
    // flag.
    RemoteConfigManager::OnFetchComplete().Add([](bool) { throw std::runtime_error("listener broke"); });
    RunWithActivatedFetch({{"count", "7"}});
    EXPECT_TRUE(log->Contains(engine::LogLevel::Exception, "listener broke"));
    // Read straight from the preferences under the platform's own key: a later run will activate
    // its cache in spite of the broken listener.
    EXPECT_TRUE(Core::Tools::Extensions::PlayerPrefsExtensions::GetBool("local_first_fetch"));
}

TEST_F(RemoteConfigManagerTest, LocalCopiesPinAValueAgainstLaterRemoteChanges) {
    RunWithActivatedFetch({{"count", "7"}, {"on", "true"}, {"name", "first"}});
    RemoteConfigManager::SaveIfNotSavedInt("count");
    RemoteConfigManager::SaveIfNotSavedString("name");
    // Set against a remote true, so that the local copy and the remote value can be told apart in
    // the next run.
    RemoteConfigManager::SetLocalBool("on", false);
    EXPECT_FALSE(RemoteConfigManager::HasLocalKey("limits"));
    EXPECT_EQ(RemoteConfigManager::GetLocalString("limits"), R"({"Count": 1})") << "no copy: the read";

    Restart();
    RunWithActivatedFetch({{"count", "9"}, {"on", "true"}, {"name", "second"}});
    // The copies from the first run exist, so these calls change nothing: 7 and "first" stay
    // although the reads now give 9 and "second".
    RemoteConfigManager::SaveIfNotSavedInt("count");
    RemoteConfigManager::SaveIfNotSavedString("name");
    EXPECT_EQ(RemoteConfigManager::GetInt("count"), 9);
    EXPECT_EQ(RemoteConfigManager::GetLocalInt("count"), 7);
    EXPECT_EQ(RemoteConfigManager::GetLocalString("name"), "first");
    EXPECT_TRUE(RemoteConfigManager::GetBool("on"));
    EXPECT_FALSE(RemoteConfigManager::GetLocalBool("on"));
    // The switch is stored as an integer. The fallback of -1 separates a stored false, 0, from a
    // missing copy.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("remote_on", -1), 0);
    // Unlike SaveIfNotSavedInt, a plain set replaces the copy that exists.
    RemoteConfigManager::SetLocalInt("count", 3);
    EXPECT_EQ(RemoteConfigManager::GetLocalInt("count"), 3);
}

TEST_F(RemoteConfigManagerTest, AClassIsReadFromTheRemoteTextElseTheDefaultsElseNothing) {
    Register();
    Start();
    StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    EXPECT_EQ(RemoteConfigManager::GetClass<Limits>("limits")->Count, 1) << "before the fetch: the default";
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });

    struct Case {
        const char* limits;
        std::optional<std::int32_t> count;
        std::optional<std::int32_t> defaultCount;
    };
    // Only the first text describes a Limits. The others are not JSON, a JSON null and a field of
    // the wrong type; each falls back to the default's Count of 1.
    const Case cases[] = {
        {R"({"Count": 5})", 5, 1},
        {"not json", 1, 1},
        {"null", 1, 1},
        {R"({"Count": "five"})", 1, 1},
    };
    for (const Case& c : cases) {
        // Both keys get the same text, so they differ only in whether their default can be parsed.
        // "broken" therefore has a result in the first row alone.
        Service().SetServiceValues({{"limits", c.limits}, {"broken", c.limits}});
        RemoteConfigManager::FetchRemote();
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
        auto limits = RemoteConfigManager::GetClass<Limits>("limits");
        ASSERT_TRUE(limits.has_value()) << c.limits;
        EXPECT_EQ(limits->Count, c.count) << c.limits;
        EXPECT_EQ(RemoteConfigManager::GetClass<Limits>("limits", true)->Count, c.defaultCount) << c.limits;
        auto broken = RemoteConfigManager::GetClass<Limits>("broken");
        EXPECT_EQ(broken.has_value(), c.count == 5) << "a default that does not read gives nothing";
    }
}

TEST_F(RemoteConfigManagerTest, ALaterRegistrationOfAKeyWinsAndTheCoreKeysAreTheirMemberNames) {
    // The core table goes in first, so the smaller table after it replaces max_lives alone;
    // inter_start keeps its 4.
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"max_lives", Value(6)}});
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    EXPECT_EQ(RemoteConfigManager::GetInt(CoreModuleRemoteKey::max_lives), 6);
    EXPECT_EQ(RemoteConfigManager::GetInt(CoreModuleRemoteKey::inter_start), 4);

    auto later = Value(2);
    // Registered after initialisation and a completed fetch, and in force for the very next read.
    RemoteConfigManager::RegisterValues(RemoteDefaults{{"inter_start", later}});  // a later module's table
    EXPECT_EQ(RemoteConfigManager::GetInt(CoreModuleRemoteKey::inter_start), 2);
    // Value was given no key; registration filled it in.
    EXPECT_EQ(later->Key(), "inter_start");
    EXPECT_TRUE(RemoteConfigManager::GetBool(CoreModuleRemoteKey::lives_enable));  // integer 1
    // The manager is initialised here, so this error is about the kind: max_lives has an integer
    // default and cannot be read as text. The unknown key below fails with a different type.
    EXPECT_THROW(RemoteConfigManager::GetString(CoreModuleRemoteKey::max_lives),
                 engine::InvalidOperationError);
    EXPECT_THROW(RemoteConfigManager::GetInt("unknown"), engine::ArgumentError);
}

TEST_F(RemoteConfigManagerTest, TheCoreKeysCheckTheirRemoteValues) {
    RemoteConfigManager::RegisterValues(ModuleRemoteValues::Defaults());
    // Each entry tests one rule: negative numbers, the boundary 0, text where a number belongs, a
    // number too large and a switch that is neither 0 nor 1.
    Service().SetServiceValues({{"revenue_threshold", "-0.5"},
                                {"inter_start", "-1"},
                                {"inter_delay", "0"},
                                {"ab_test_name", ""},
                                {"ab_test_group", "B"},
                                {"ad_inter_placements_off", "a,,b"},
                                {"max_lives", "abc"},
                                {"coins_count", "99999999999"},
                                {"sounds", "2"}});
    Start();
    StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    using K = CoreModuleRemoteKey;
    // -0.5 is refused as negative, which leaves the default 0; inter_start likewise turns down -1
    // and keeps 4.
    EXPECT_FLOAT_EQ(RemoteConfigManager::GetFloat(K::revenue_threshold), 0.0f);
    EXPECT_EQ(RemoteConfigManager::GetInt(K::inter_start), 4);
    // Zero is not negative, so it passes the check that refused -1.
    EXPECT_EQ(RemoteConfigManager::GetInt(K::inter_delay), 0);
    EXPECT_EQ(RemoteConfigManager::GetString(K::ab_test_name), "");
    EXPECT_EQ(RemoteConfigManager::GetString(K::ab_test_group), "B");
    // The list comes back as plain text, with its empty middle entry kept; splitting it is left to
    // the reader of the setting.
    EXPECT_EQ(RemoteConfigManager::GetString(K::ad_inter_placements_off), "a,,b");
    EXPECT_EQ(RemoteConfigManager::GetInt(K::max_lives), 5) << "not a number";
    // 99999999999 is above 2147483647, the largest 32-bit integer, so the default 20 is read.
    EXPECT_EQ(RemoteConfigManager::GetInt(K::coins_count), 20) << "beyond 32 bits";
    EXPECT_FALSE(RemoteConfigManager::GetBool(K::sounds)) << "a switch is on only for 1";
    // The service was given nothing for music, so this is its default.
    EXPECT_TRUE(RemoteConfigManager::GetBool(K::music));
}

}  // namespace
}  // namespace Orvanta::RemoteConfig

/*
 * Checks the group keys against a remote configuration that holds nothing but defaults registered
 * by the test. Start runs the whole start-up sequence and returns once the manager is ready, so
 * the helper can be called straight after it. The themes tests go through tables of values and
 * start the configuration again for each row.
 */
#include "gametools/RemoteConfigHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Tools {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::RemoteConfig::RemoteConfigManager;
using Orvanta::RemoteConfig::RemoteConfigValue;
using Orvanta::RemoteConfig::RemoteDefaults;
using ::testing::HasSubstr;

// Supplies the app environment and the stepping that the asynchronous initialisation needs.
class RemoteConfigHelperTest : public engine::testing::AppFixture {
  protected:
    // The remote configuration, initialised, with these text values as its defaults.
    void Start(const std::vector<std::pair<std::string, std::string>>& values) {
        // The defaults are registered before Initialize, and Firebase is initialised before the
        // configuration manager; a getter called with an unregistered key would raise an error
        // instead of giving a text.
        RemoteDefaults defaults;
        for (const auto& [key, value] : values)
            defaults.Add(key, std::make_shared<RemoteConfigValue>(value, "unset"));
        RemoteConfigManager::RegisterValues(defaults);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Initialize may return before the manager is ready, so the app is stepped until it
        // reports that it is.
        StepUntil([] { return RemoteConfigManager::IsInitialized(); });
    }
};

TEST_F(RemoteConfigHelperTest, GroupKeysReadTheKeyOfTheUpperCaseLanguageCode) {
    Start({{"dailyGoalsGroupDE", "goals_de"}, {"dailyGroupDE", "daily_de"}, {"quizGroupDE", "quiz_de"}});
    EXPECT_EQ(RemoteConfigHelper::GetDailyGoalsGroupKey("de"), "goals_de");
    EXPECT_EQ(RemoteConfigHelper::GetDailyGroupKey("de"), "daily_de");
    // The mixed-case code shows that the helper upper-cases it, as the registered key ends in DE.
    EXPECT_EQ(RemoteConfigHelper::GetQuizGroupKey("De"), "quiz_de");
}

TEST_F(RemoteConfigHelperTest, TheThemesKeyIsTheTextBetweenTheFirstAndTheLastSlash) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"themes/group_a/", "group_a"}, {"/a/b/c", "a/b"}, {"x//y", ""}};
    // "/a/b/c" keeps its inner slash, as the cut runs from the first slash to the last; "x//y" has
    // both slashes but nothing between them.
    for (const auto& [value, key] : cases) {
        Start({{"themesSuburlEN", value}});
        EXPECT_EQ(RemoteConfigHelper::GetThemesGroupKey(SystemLanguageOrvanta::English), key) << value;
    }
}

TEST_F(RemoteConfigHelperTest, AThemesValueWithoutTwoSlashesLogsAndGivesNothing) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"no-slash", "Full key: no-slash, start: 0, end: -1"}, {"one/", "Full key: one/, start: 4, end: 3"}};
    for (const auto& [value, logged] : cases) {
        Start({{"themesSuburlDE", value}});
        // Capturing begins after Start, so entries logged during start-up don't count towards the
        // single one expected.
        engine::ScopedLogCapture log;
        EXPECT_EQ(RemoteConfigHelper::GetThemesGroupKey(SystemLanguageOrvanta::German), "") << value;
        ASSERT_EQ(log->Entries().size(), 1u) << value;
        EXPECT_EQ(log->Entries()[0].level, engine::LogLevel::Exception);
        EXPECT_THAT(log->Entries()[0].message,
                    HasSubstr("Can't parse themes suburl from remote config. " + logged));
    }
}

}  // namespace
}  // namespace Client::Tools

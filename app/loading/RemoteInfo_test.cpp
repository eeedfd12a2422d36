/*
 * Checks the game's remote configuration defaults, both as a table and as read through the remote
 * configuration manager. Tests that need fetched values call Start, which takes the defaults
 * through the start-up stage, registers them and waits for the fetch. The others read the table
 * straight from a RemoteInfo and need no fetch.
 */
#include "app/remoteconfig/RemoteInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/loading/SetupStartupParametersLoadingStage.h"
#include "engine/json/Json.h"
#include "engine/testing/AppFixture.h"
#include "platform/firebase/FirebaseManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Client::RemoteConfig {
namespace {

using Orvanta::RemoteConfig::RemoteConfigManager;

// The game's defaults as the start-up hands them to the remote configuration: published at 100, registered
// at 300, then read after the service's values (if any) were fetched.
class RemoteInfoTest : public engine::testing::AppFixture {
  protected:
    // The order matters: the service's values are in place before the fetch, and the defaults are
    // registered before the manager initialises, so a key the service leaves out has a value to
    // fall back on. It returns void because ASSERT_TRUE needs that.
    void Start(std::map<std::string, std::string> serviceValues = {}) {
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues(std::move(serviceValues));
        auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
        Loading::SetupStartupParametersLoadingStage stage(provider, std::make_shared<RemoteInfo>());
        // The stage must complete without a step of the app, since the next line already reads the
        // parameters it has published.
        ASSERT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
        RemoteConfigManager::RegisterValues(provider->Parameters().RemoteDefaults);
        Orvanta::FirebaseManagers::FirebaseManager::Initialize();
        RemoteConfigManager::Initialize();
        // Runs the app until the fetched values are active; reading earlier could give a default
        // in place of a fetched value. With an empty map the wait must end too.
        StepUntil([] { return RemoteConfigManager::FetchedAndActivated(); });
    }
};

TEST_F(RemoteInfoTest, EveryKeyIsNamedByItsMemberInTableOrderAndSharedByAllInstances) {
    std::vector<std::string> names;
    for (const auto& [key, value] : RemoteInfo().Defaults()) {
        names.emplace_back(RemoteKeyName(key));
        // The name derived from the enum member and the key stored in the value must agree.
        EXPECT_EQ(value->Key(), RemoteKeyName(key));
    }
    // A lower bound, so keys can be added without changing it. It is an ASSERT because the indexes
    // below depend on it: with 34 names, 33 is the last valid index.
    ASSERT_GE(names.size(), 34u);
    EXPECT_EQ(names.front(), "levels_list_group");
    EXPECT_EQ(names[32], "enable_bonus_hints");
    EXPECT_EQ(names[33], "themesSuburlRU");
    EXPECT_EQ(names.back(), "quizGroupTR");

    // A replacement made through one instance (as the data conversion does) is what every other reads.
    RemoteInfo().Defaults().at(RemoteKey::trophyLevels) =
        std::make_shared<Orvanta::RemoteConfig::RemoteConfigValue>(std::string("1,2,3"), "trophyLevels");
    // Each RemoteInfo() is a new temporary, so the replaced text can come only from state that the
    // instances share.
    EXPECT_EQ(RemoteInfo().Defaults().at(RemoteKey::trophyLevels)->GetString(true), "1,2,3");
}

TEST_F(RemoteInfoTest, FetchedValuesAreReadByTheKeysRules) {
    // Keys left out of this map, such as dailyGroupRU and freeHints, show the defaults; the empty
    // texts show which keys accept an empty value.
    Start({{"dailyGroupDE", ""},
           {"themesSuburlDE", ""},
           {"levels_list_group", ""},
           {"test_events_banners", "2"},
           {"enable_bonus_hints", "1"},
           {"quizGroupEN", "Quiz_EN"}});
    struct Case {
        RemoteKey key;
        std::string expected;
    };
    const Case texts[] = {
        {RemoteKey::dailyGroupDE, ""},                             // may be empty: taken as fetched
        {RemoteKey::themesSuburlDE, "themegroup/DE_Balanced_2/"},  // may not: the default
        {RemoteKey::levels_list_group, ""},
        {RemoteKey::quizGroupEN, "Quiz_EN"},
        {RemoteKey::dailyGroupRU, "Main_RU"},  // not fetched
        {RemoteKey::dailyGroupEN, "s"},
        {RemoteKey::themesSuburlEN, "themegroup/US_Balanced_4/"},
    };
    for (const Case& c : texts)
        EXPECT_EQ(RemoteConfigManager::GetString(c.key), c.expected) << RemoteKeyName(c.key);
    // A served "1" reads as true and a served "2" as false, so GetBool is not a test for any
    // nonzero number.
    EXPECT_FALSE(RemoteConfigManager::GetBool(RemoteKey::test_events_banners)) << "2 is not 1";
    EXPECT_TRUE(RemoteConfigManager::GetBool(RemoteKey::enable_bonus_hints));
    // None of the three counts was served, so 5, 3 and 360 are the registered defaults.
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::freeHints), 5);
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::freeFiftyFifty), 3);
    EXPECT_EQ(RemoteConfigManager::GetInt(RemoteKey::freeHintInterval), 360);
    EXPECT_FALSE(RemoteConfigManager::GetBool(RemoteKey::enableClasses));
}

TEST_F(RemoteInfoTest, JsonDefaultsParseToTheirValues) {
    // Started with no service values, so each text parsed below is a default.
    Start();
    auto cpa = engine::json::Parse(RemoteConfigManager::GetString(RemoteKey::cpaConditionMet));
    EXPECT_EQ(cpa["count_active_day"], 4);
    EXPECT_EQ(cpa["count_active_game_start"], 2);
    auto delays = engine::json::Parse(RemoteConfigManager::GetString(RemoteKey::interDelayByLevels));
    EXPECT_EQ(delays[0]["delay"], 90);
    auto reward = engine::json::Parse(RemoteConfigManager::GetString(RemoteKey::increaseYourReward));
    EXPECT_EQ(reward["enable"], false);
    EXPECT_EQ(reward["hintsCount"], 2);
}

TEST_F(RemoteInfoTest, UrlsConfigIsWrittenOneFieldPerLineInLanguageOrder) {
    const std::string text = RemoteInfo().Defaults().at(RemoteKey::urlsConfig)->GetString(true);
    // The text is compared before parsing because line breaks, indentation and field order would
    // not show in the parsed values.
    EXPECT_TRUE(
        text.starts_with("{\n  \"en\": {\n    \"dailyGroup\": \"s\",\n    \"dailyStartDate\": \"2023-01\",\n"
                         "    \"booksGroup\": \"s\",\n    \"quizGroup\": \"Quiz_group_1\",\n"
                         "    \"dailyGoals\": false\n  },\n  \"es\": {\n"))
        << text;
    auto config = engine::json::Parse(text);
    std::vector<std::string> languages;
    // Relies on the parser keeping the order of the text: "en" comes first here, while a parser
    // that sorted its keys would give "de" first.
    for (const auto& [language, entry] : config.items())
        languages.push_back(language);
    EXPECT_EQ(languages, (std::vector<std::string>{"en", "es", "fr", "pt", "ru", "tr", "it", "de", "ms", "pl",
                                                   "id", "sv"}));
    EXPECT_EQ(config["ru"]["quizGroup"], "Main_RU");
    EXPECT_EQ(config["ru"]["dailyGroup"], "");
    EXPECT_EQ(config["sv"]["booksGroup"], "");
    EXPECT_EQ(config["sv"]["dailyGoals"], false);
}

TEST_F(RemoteInfoTest, ClassesConfigGivesTenLanguagesTheSameLadder) {
    const std::string text = RemoteInfo().Defaults().at(RemoteKey::classesConfig)->GetString(true);
    EXPECT_TRUE(text.starts_with("{\n  \"en\": {\n    \"Class J\": 1,\n    \"Class I\": 2,\n")) << text;
    auto config = engine::json::Parse(text);
    std::vector<std::string> languages;
    for (const auto& [language, ladder] : config.items()) {
        languages.push_back(language);
        // Each ladder is compared with the English one, so the detailed checks on "en" below stand
        // for all ten languages.
        EXPECT_EQ(ladder, config["en"]) << language;
    }
    EXPECT_EQ(languages,
              (std::vector<std::string>{"en", "es", "fr", "pt", "ru", "tr", "it", "de", "ms", "pl"}));
    std::vector<std::pair<std::string, int>> ladder;
    for (const auto& [name, points] : config["en"].items())
        ladder.emplace_back(name, points.get<int>());
    EXPECT_EQ(ladder.front(), (std::pair<std::string, int>{"Class J", 1}));
    EXPECT_EQ(ladder[9], (std::pair<std::string, int>{"Class A", 10}));
    // The points follow the position only up to here: index 0 has 1 and index 9 has 10, but index
    // 10 has 12, so 11 is skipped.
    EXPECT_EQ(ladder[10], (std::pair<std::string, int>{"Candidate Expert", 12}));
    EXPECT_EQ(ladder.back(), (std::pair<std::string, int>{"Senior Magister", 28}));
}

}  // namespace
}  // namespace Client::RemoteConfig

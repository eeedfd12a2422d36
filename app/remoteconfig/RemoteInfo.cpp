/*
 * Builds the table of built-in remote defaults and gives each App its own copy. MakeDefaults first
 * adds the listed keys, with two JSON texts generated by helpers, and then fills three language
 * families by counting up from each family's first key. The result sits in DefaultsState, which
 * Defaults() fetches from the current App, so a change made through the returned reference is seen
 * by later readers in that App.
 */
#include "app/remoteconfig/RemoteInfo.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "engine/loop/App.h"

namespace Client::RemoteConfig {
namespace {

using Orvanta::RemoteConfig::RemoteConfigValue;
using Orvanta::RemoteConfig::RemoteDefaultsOf;
using Value = RemoteConfigValue::Value;

// Makes the text kind explicit: a bare literal is a pointer, and pointers also convert to bool.
std::string Text(const char* text) {
    return text;
}

// Two spaces per level, one field per line.
std::string Indented(const engine::json::Document& document) {
    return document.dump(2);
}

// Builds one entry per language, all with the same fields, so a language without a group has empty
// texts instead of missing fields. For example, "ru" gets only a quiz group, "Main_RU", while "de"
// gets none.
std::string UrlsConfig() {
    engine::json::Document config = engine::json::Document::object();
    for (const char* code : {"en", "es", "fr", "pt", "ru", "tr", "it", "de", "ms", "pl", "id", "sv"}) {
        // A std::string, because comparing two const char* values with == would compare addresses,
        // not letters.
        const std::string language = code;
        engine::json::Document entry = engine::json::Document::object();
        entry["dailyGroup"] = language == "en" ? "s" : "";
        entry["dailyStartDate"] = language == "en" ? "2023-01" : "";
        entry["booksGroup"] = language == "en" ? "s" : "";
        entry["quizGroup"] = language == "en" ? "Quiz_group_1" : language == "ru" ? "Main_RU" : "";
        entry["dailyGoals"] = false;
        config[language] = std::move(entry);
    }
    return Indented(config);
}

// Gives each listed language the same ladder. The languages "id" and "sv", which UrlsConfig
// covers, get no entry here.
std::string ClassesConfig() {
    // The points rise by one up to "Class A" at 10, then by two, ending with "Senior Magister" at
    // 28.
    const std::pair<const char*, int> ladder[] = {
        {"Class J", 1},
        {"Class I", 2},
        {"Class H", 3},
        {"Class G", 4},
        {"Class F", 5},
        {"Class E", 6},
        {"Class D", 7},
        {"Class C", 8},
        {"Class B", 9},
        {"Class A", 10},
        {"Candidate Expert", 12},
        {"Expert", 14},
        {"Senior Expert", 16},
        {"Candidate Master", 18},
        {"Master", 20},
        {"Senior Master", 22},
        {"Candidate Magister", 24},
        {"Magister", 26},
        {"Senior Magister", 28},
    };
    engine::json::Document classes = engine::json::Document::object();
    for (const auto& [name, points] : ladder)
        classes[name] = points;
    engine::json::Document config = engine::json::Document::object();
    for (const char* code : {"en", "es", "fr", "pt", "ru", "tr", "it", "de", "ms", "pl"})
        config[code] = classes;
    return Indented(config);
}

// One row of the defaults list. An empty text is marked as allowed only where the row says so.
struct Entry {
    RemoteKey key;
    Value value;
    bool canBeEmpty = false;
};

RemoteDefaultsOf<RemoteKey> MakeDefaults() {
    using K = RemoteKey;
    // The type of each literal fixes the key's kind: enableClasses is a flag because it is given
    // false, while enable_bonus_hints is a number because it is given 0.
    // MigratedRemoteDefaults::Set refuses a value of another kind, so changing a literal's type
    // also changes which converted values are accepted.
    const Entry entries[] = {
        {K::levels_list_group, Text(""), true},
        {K::keyboardWithExtraSymbols, false},
        {K::trophyLevels, Text("10,40,70")},
        {K::cpaConditionMet, Text(R"({"count_active_day": 4,"count_active_game_start":2})")},
        {K::ab_group_name, Text("")},
        {K::levelsCountForDaily, -1},
        {K::games_count_for_repeat_rate_us, 20},
        {K::enableConsentStatusRepeatedEvents, true},
        {K::learningEventsEnable, false},
        {K::games_count_for_rate_us, 10},
        {K::showBanner, true},
        {K::gamesWithoutInters, 1},
        {K::enableNewAdDisplayEvents, true},
        {K::admobMultiplier, 0},
        {K::interDelayByLevels, Text(R"([{"delay":90,"levels":[0]}])")},
        {K::airfluxDelay, -1},
        {K::dailySuburl, Text("dailygroup/s/")},
        {K::adsRevenueThreshold, 0},
        {K::revenueThresholdSteps, Text("0.37,0.18,0.10")},
        {K::thresholdEventsPeriod, 14},
        {K::goalRankPointsCount, 100},
        {K::freeHintInterval, 360},
        {K::increaseYourReward, Text(R"({"enable":false,"hintsCount":2})")},
        {K::specialGiftEnable, true},
        {K::hintsPerGift, 2},
        {K::specialGiftsPerDay, 2},
        {K::freeHints, 5},
        {K::urlsConfig, UrlsConfig()},
        {K::enableClasses, false},
        {K::classesConfig, ClassesConfig()},
        {K::freeFiftyFifty, 3},
        {K::test_events_banners, 0},
        {K::enable_bonus_hints, 0},

        {K::themesSuburlRU, Text("themegroup/RU_Balanced_1_25levels/")},
        {K::themesSuburlEN, Text("themegroup/US_Balanced_4/")},
        {K::themesSuburlDE, Text("themegroup/DE_Balanced_2/")},
        {K::themesSuburlES, Text("themegroup/MX_Balanced_2/")},
        {K::themesSuburlID, Text("themegroup/Test_Main_ID/")},
        {K::themesSuburlFR, Text("themegroup/FR_Balanced_3_new/")},
        {K::themesSuburlIT, Text("themegroup/Main_IT_Test_loc/")},
        {K::themesSuburlMS, Text("themegroup/Main_MS/")},
        {K::themesSuburlPL, Text("themegroup/PL_Balanced_2/")},
        {K::themesSuburlPT, Text("themegroup/C_test_Main_PT_Brazil/")},
        {K::themesSuburlSV, Text("themegroup/Main_SW/")},
        {K::themesSuburlTR, Text("themegroup/Main_TR_1/")},
    };
    RemoteDefaultsOf<RemoteKey> table;
    // Each key gets its own value object, which also carries the key's name.
    auto add = [&table](RemoteKey key, Value value, bool canBeEmpty) {
        table.Add(key, std::make_shared<RemoteConfigValue>(std::move(value), std::string(RemoteKeyName(key)),
                                                           canBeEmpty));
    };
    for (const Entry& entry : entries)
        add(entry.key, entry.value, entry.canBeEmpty);

    // The three group families may be empty; only Russian and English have groups by default.
    constexpr int kLanguages = 12;
    // Offsets within a family, matching the order in QUINTAVO_LANGUAGE_FAMILY, where RU comes
    // first and EN second. Reordering that macro would hand these defaults to other languages.
    constexpr int kRussian = 0;
    constexpr int kEnglish = 1;
    // Enum arithmetic works because a family's twelve members are consecutive: dailyGoalsGroupRU +
    // 11 is dailyGoalsGroupTR, and one step further would already be dailyGroupRU.
    for (int i = 0; i < kLanguages; ++i)
        add(static_cast<RemoteKey>(static_cast<int>(K::dailyGoalsGroupRU) + i), Text(""), true);
    for (int i = 0; i < kLanguages; ++i)
        add(static_cast<RemoteKey>(static_cast<int>(K::dailyGroupRU) + i),
            Text(i == kRussian   ? "Main_RU"
                 : i == kEnglish ? "s"
                                 : ""),
            true);
    // Only offset 0 gets a text in this family, so quizGroupEN to quizGroupTR start empty.
    for (int i = 0; i < kLanguages; ++i)
        add(static_cast<RemoteKey>(static_cast<int>(K::quizGroupRU) + i),
            Text(i == kRussian ? "Main_RU" : ""), true);
    return table;
}

// The member initialiser builds the whole table when the state object is created, so there is no
// separate set-up call.
struct DefaultsState {
    RemoteDefaultsOf<RemoteKey> defaults = MakeDefaults();
};

}  // namespace

// Const, yet it returns a writable table, because the state belongs to the App and not to this
// object. It needs a current App.
RemoteDefaultsOf<RemoteKey>& RemoteInfo::Defaults() const {
    return engine::App::Current().Local<DefaultsState>().defaults;
}

}  // namespace Client::RemoteConfig

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/ReactLevelData.h"

namespace Client::Scripts::React::Data::Levels {

// One day's level progress ("data/<language>/daily/<yyyy-MM-dd>.data").
struct ReactLevelDailyProgress {
    static constexpr std::string_view JsonDocument = "daily progress file";

    std::optional<Models::ReactLevelData> Level;
    bool IsNewGame = false;

    static constexpr auto JsonFields() {
        using Serialization::LegacyField;
        return std::tuple{LegacyField("level", &ReactLevelDailyProgress::Level),
                          LegacyField("isNewGame", &ReactLevelDailyProgress::IsNewGame)};
    }
};

}  // namespace Client::Scripts::React::Data::Levels

// Values the previous edition's remote configuration held as JSON text.
namespace Client::Scripts::React::Data {

// The daily-goals rules: lists of goal names, and per goal name its thresholds.
struct RemoteConfigGoalsConfig {
    static constexpr std::string_view JsonDocument = "dailyGoalsConfig";

    std::optional<std::vector<std::vector<std::string>>> Goals;
    std::optional<Serialization::Dictionary<std::string, std::vector<std::int32_t>>> Metrics;
    std::int32_t DaysToIncreaseLevel = 0;
    std::int32_t DaysToReduceLevel = 0;
    std::int32_t NoSessionDaysToReduceLevel = 0;

    static constexpr auto JsonFields() {
        using Serialization::LegacyField;
        using C = RemoteConfigGoalsConfig;
        return std::tuple{
            LegacyField("goals", &C::Goals),
            LegacyField("levels", &C::Metrics),
            LegacyField("daysToIncreaseLevel", &C::DaysToIncreaseLevel),
            LegacyField("daysToReduceLevel", &C::DaysToReduceLevel),
            LegacyField("noSessionDaysToReduceLevel", &C::NoSessionDaysToReduceLevel),
        };
    }
};

// The content groups of one language.
struct UrlsConfigLanguageItem {
    Serialization::Text DailyGroup;
    Serialization::Text DailyStartDate;
    Serialization::Text BooksGroup;
    Serialization::Text QuizGroup;
    bool DailyGoals = false;  // daily goals enabled for the language

    static constexpr auto JsonFields() {
        using Serialization::LegacyField;
        using I = UrlsConfigLanguageItem;
        return std::tuple{
            LegacyField("dailyGroup", &I::DailyGroup), LegacyField("dailyStartDate", &I::DailyStartDate),
            LegacyField("booksGroup", &I::BooksGroup), LegacyField("quizGroup", &I::QuizGroup),
            LegacyField("dailyGoals", &I::DailyGoals),
        };
    }
};

// The content groups by language key ("en", "ms", ...): a JSON object whose member names are the keys.
using UrlsConfig = Serialization::Dictionary<std::string, UrlsConfigLanguageItem>;

}  // namespace Client::Scripts::React::Data

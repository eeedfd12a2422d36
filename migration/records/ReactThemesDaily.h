/*
 * Holds the saved state of the daily mode: the day's theme, the progress kept per day and per
 * month, and the flags of its screens. The progress parts are dictionaries with text keys, so an
 * entry is found only by spelling the date in the same form, and a day without an entry has no
 * state at all. JsonFields hands the members to the converter after those of PersistData.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"
#include "model/records/ServerResponseDailyData.h"

namespace Client::Scripts::React::Models::Themes::Daily {

using Serialization::Dictionary;
using Serialization::LegacyField;

// The previous edition's daily state; the keys are the member names.
struct ReactThemesDaily : SpecialClass::PersistData {
    // A server response type, unlike the ThemeData that the main and book states hold, so code
    // written for those does not take it.
    std::optional<ServerResponses::ServerResponseDailyData> theme;
    std::optional<std::int64_t> themeDate;
    bool unlocked = false;
    bool isNewGame = false;
    // Each day ("yyyy-MM-dd") with its state: 7 completed, 4 to 6 started.
    std::optional<Dictionary<std::string, std::int32_t>> daysProgress;
    // Unlike monthTrophies, which holds a list of flags, each key here holds a single number.
    std::optional<Dictionary<std::string, std::int32_t>> monthLevels;
    // Trophies received per month ("yyyy-MM").
    std::optional<Dictionary<std::string, std::vector<bool>>> monthTrophies;
    bool showDailyLevels = false;
    bool animLevelFinish = false;
    // Absent is a third state beside false and true, so test for a value before reading it.
    std::optional<bool> animDayFinish;
    std::int32_t modeLevels = 0;
    std::int32_t modeWords = 0;
    bool isWaitingAd = false;
    bool showDailyBanner = false;
    bool showBlockedTooltip = false;
    bool welcomePopupShown = false;
    bool bannerAnimation = false;
    bool bannerAnimationShown = false;

    static constexpr auto JsonFields() {
        // A new member needs a row here as well as a declaration, or it is neither read nor
        // written.
        return std::tuple_cat(
            PersistData::JsonFields(),
            std::tuple{
                LegacyField("theme", &ReactThemesDaily::theme),
                LegacyField("themeDate", &ReactThemesDaily::themeDate),
                LegacyField("unlocked", &ReactThemesDaily::unlocked),
                LegacyField("isNewGame", &ReactThemesDaily::isNewGame),
                LegacyField("daysProgress", &ReactThemesDaily::daysProgress),
                LegacyField("monthLevels", &ReactThemesDaily::monthLevels),
                LegacyField("monthTrophies", &ReactThemesDaily::monthTrophies),
                LegacyField("showDailyLevels", &ReactThemesDaily::showDailyLevels),
                LegacyField("animLevelFinish", &ReactThemesDaily::animLevelFinish),
                LegacyField("animDayFinish", &ReactThemesDaily::animDayFinish),
                LegacyField("modeLevels", &ReactThemesDaily::modeLevels),
                LegacyField("modeWords", &ReactThemesDaily::modeWords),
                LegacyField("isWaitingAd", &ReactThemesDaily::isWaitingAd),
                LegacyField("showDailyBanner", &ReactThemesDaily::showDailyBanner),
                LegacyField("showBlockedTooltip", &ReactThemesDaily::showBlockedTooltip),
                LegacyField("welcomePopupShown", &ReactThemesDaily::welcomePopupShown),
                LegacyField("bannerAnimation", &ReactThemesDaily::bannerAnimation),
                LegacyField("bannerAnimationShown", &ReactThemesDaily::bannerAnimationShown),
            });
    }
};

}  // namespace Client::Scripts::React::Models::Themes::Daily

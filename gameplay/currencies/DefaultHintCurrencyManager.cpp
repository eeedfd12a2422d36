/*
 * Turns the clue and level of a hint spend into event parameters and leaves the reporting and the
 * balance check to ReportAndUse.
 */
#include "gameplay/currencies/DefaultHintCurrencyManager.h"

#include <algorithm>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Currencies {

using Orvanta::Analytics::EventParameters;

bool DefaultHintCurrencyManager::Use(std::string_view placement, std::string_view answer,
                                     const HintLevel& level, std::int32_t count, bool changeVisible) {
    // The insertion order is the order in which the event lists these parameters, and a test
    // compares it.
    EventParameters extras;
    extras.insert_or_assign("answer", std::string(answer));
    extras.insert_or_assign("level", level.LevelIndex);
    extras.insert_or_assign("themeName", level.ThemeName);
    extras.insert_or_assign("theme_id", level.ThemeId);
    extras.insert_or_assign("level_total_mode", level.LevelTotalMode);
    extras.insert_or_assign("level_id", level.LevelId);
    return ReportAndUse(placement, extras, count, changeVisible);
}

std::int32_t DefaultHintCurrencyManager::DefaultValue() const {
    return Orvanta::RemoteConfig::RemoteConfigManager::GetInt("freeHints");
}

std::string DefaultHintCurrencyManager::AddPlacement(std::string_view placement) const {
    // For an empty placement all_of is true, so "" counts as blank just like "  ". The range from
    // tab to carriage return also covers line breaks.
    const bool blank = std::all_of(placement.begin(), placement.end(),
                                   [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    return blank ? "start" : std::string(placement);
}

}  // namespace Client::Currencies

/*
 * Describes a fifty-fifty spend by its quiz answer and ids, then passes it to ReportAndUse, which
 * sends the event before trying the balance.
 */
#include "gameplay/currencies/FiftyFiftyHintCurrencyManager.h"

#include <string>

#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Client::Currencies {

bool FiftyFiftyHintCurrencyManager::Use(std::string_view placement, std::string_view answer,
                                        std::int64_t themeId, std::int64_t levelId, std::int32_t count,
                                        bool changeVisible) {
    Orvanta::Analytics::EventParameters extras;
    extras.insert_or_assign("answer", std::string(answer));
    // Callers pass no theme name, so each spend carries the fixed "quiz" and only theme_id tells
    // the themes apart.
    extras.insert_or_assign("themeName", std::string("quiz"));
    extras.insert_or_assign("theme_id", themeId);
    extras.insert_or_assign("level_id", levelId);
    return ReportAndUse(placement, extras, count, changeVisible);
}

std::int32_t FiftyFiftyHintCurrencyManager::DefaultValue() const {
    return Orvanta::RemoteConfig::RemoteConfigManager::GetInt("freeFiftyFifty");
}

}  // namespace Client::Currencies

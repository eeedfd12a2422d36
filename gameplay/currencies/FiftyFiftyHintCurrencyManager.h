#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "gameplay/currencies/AHintCurrencyManager.h"

namespace Client::Currencies {

// The player's fifty-fifty hints of the quizzes, kept under "lfft"; the starting amount is the game's remote
// "freeFiftyFifty". Its currency id is 3: the coins hold 1.
class FiftyFiftyHintCurrencyManager : public AHintCurrencyManager {
  public:
    static constexpr std::int32_t CurrencyIdConst = 3;
    static constexpr std::string_view RESOURCE_TYPE = "fifty-fifty";

    explicit FiftyFiftyHintCurrencyManager(
        std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy)
        : AHintCurrencyManager("lfft", std::move(economy)) {}

    using AHintCurrencyManager::Use;
    // Reports the spend on the answer of the quiz question, then spends when the balance covers count.
    bool Use(std::string_view placement, std::string_view answer, std::int64_t themeId, std::int64_t levelId,
             std::int32_t count = 1, bool changeVisible = true);

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
    std::int32_t DefaultValue() const override;
    std::string_view ResourceType() const override { return RESOURCE_TYPE; }
};

}  // namespace Client::Currencies

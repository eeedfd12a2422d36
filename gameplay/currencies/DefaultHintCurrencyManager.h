#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gameplay/currencies/AHintCurrencyManager.h"

namespace Client::Currencies {

// The level a hint is spent on, as the spend report names it.
struct HintLevel {
    std::int32_t LevelIndex = 0;
    std::string ThemeName;
    std::string ThemeId;
    std::int32_t LevelTotalMode = 0;
    std::int64_t LevelId = 0;
};

// The player's ordinary hints, kept under "hhh"; the starting amount is the game's remote "freeHints".
class DefaultHintCurrencyManager : public AHintCurrencyManager {
  public:
    static constexpr std::int32_t CurrencyIdConst = 0;
    static constexpr std::string_view RESOURCE_TYPE = "hint";

    explicit DefaultHintCurrencyManager(
        std::shared_ptr<Orvanta::Analytics::Services::GameEconomyAnalytics> economy)
        : AHintCurrencyManager("hhh", std::move(economy)) {}

    using AHintCurrencyManager::Use;
    // Reports the spend on the clue's answer and the level, then spends when the balance covers count.
    bool Use(std::string_view placement, std::string_view answer, const HintLevel& level,
             std::int32_t count = 1, bool changeVisible = true);

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
    std::int32_t DefaultValue() const override;
    std::string_view ResourceType() const override { return RESOURCE_TYPE; }

  protected:
    // A missing, empty or blank placement is reported as "start".
    std::string AddPlacement(std::string_view placement) const override;
};

}  // namespace Client::Currencies

#pragma once

#include <cstdint>

#include "gameplay/currencies/ACurrencyManager.h"

namespace Orvanta::Core::Coins {

// The player's coins, kept under "ccc"; the starting amount is the remote "coins_count".
class CoinCurrencyManager : public Currencies::ACurrencyManager {
  public:
    static constexpr std::int32_t CurrencyIdConst = 1;

    CoinCurrencyManager() : ACurrencyManager("ccc") {}

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
    std::int32_t DefaultValue() const override;
};

}  // namespace Orvanta::Core::Coins

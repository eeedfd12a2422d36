#pragma once

#include <cstdint>
#include <tuple>

#include "gameplay/currencies/ICurrencyManager.h"

namespace Orvanta::Core::Coins {

// The player's coins.
class CoinCurrencyManager : public Currencies::ICurrencyManager {
  public:
    using Interfaces = std::tuple<Currencies::ICurrencyManager>;
    static constexpr std::int32_t CurrencyIdConst = 1;

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
};

}  // namespace Orvanta::Core::Coins

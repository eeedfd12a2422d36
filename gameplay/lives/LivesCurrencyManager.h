#pragma once

#include <cstdint>
#include <tuple>

#include "gameplay/currencies/ICurrencyManager.h"

namespace Orvanta::Core::Lives {

// The player's lives as a currency.
class LivesCurrencyManager : public Currencies::ICurrencyManager {
  public:
    using Interfaces = std::tuple<Currencies::ICurrencyManager>;
    static constexpr std::int32_t CurrencyIdConst = 2;

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
};

}  // namespace Orvanta::Core::Lives

#pragma once

#include <cstdint>

#include "gameplay/currencies/ACurrencyManager.h"

namespace Orvanta::Core::Lives {

// The player's lives as a currency, kept under "lcc"; the starting amount is the remote "max_lives".
class LivesCurrencyManager : public Currencies::ACurrencyManager {
  public:
    static constexpr std::int32_t CurrencyIdConst = 2;

    LivesCurrencyManager() : ACurrencyManager("lcc") {}

    std::int32_t CurrencyId() const override { return CurrencyIdConst; }
    std::int32_t DefaultValue() const override;
};

}  // namespace Orvanta::Core::Lives

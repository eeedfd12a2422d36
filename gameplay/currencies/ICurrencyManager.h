#pragma once

#include <cstdint>

namespace Orvanta::Core::Currencies {

// A balance the player owns (coins, lives, hints), known by its currency id; the balance operations come with
// the currencies.
class ICurrencyManager {
  public:
    virtual ~ICurrencyManager() = default;
    virtual std::int32_t CurrencyId() const = 0;
};

}  // namespace Orvanta::Core::Currencies

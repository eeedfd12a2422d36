#pragma once

#include <cstdint>

namespace Orvanta::Core::Currencies {

// A whole-number balance the player owns (coins, lives, hints), known by its currency id. The stored balance
// is the truth; the visible one is what the screens show and may lag behind until UpdateVisible. Main thread
// only.
class ICurrencyManager {
  public:
    virtual ~ICurrencyManager() = default;

    virtual std::int32_t CurrencyId() const = 0;
    // Writes the default balance while the preferences hold no entry for it.
    virtual void InitializeDefaultValue() = 0;
    // The visible balance catches up with the stored one.
    virtual void UpdateVisible() = 0;
    virtual std::int32_t Get() = 0;
    virtual bool CanUse(std::int32_t count) = 0;
    // Spends count when the balance covers it; a refused spend changes nothing.
    virtual bool Use(std::int32_t count, bool changeVisible) = 0;
    virtual void Set(std::int32_t count, bool changeVisible) = 0;
    virtual void Add(std::int32_t count, bool changeVisible) = 0;
};

}  // namespace Orvanta::Core::Currencies

#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "gameplay/currencies/ICurrencyManager.h"

namespace Orvanta::Core::Currencies {

// Every registered currency by its id.
class CurrenciesManager {
  public:
    using Dependencies = std::tuple<engine::di::All<ICurrencyManager>>;

    // Enters each currency under its id in list order; of two with the same id the first is kept.
    explicit CurrenciesManager(const std::vector<std::shared_ptr<ICurrencyManager>>& currencies);

    // The currency of the id, or nullptr when nobody registered one.
    std::shared_ptr<ICurrencyManager> GetCurrency(std::int32_t currencyId) const;

  private:
    std::unordered_map<std::int32_t, std::shared_ptr<ICurrencyManager>> _currencies;
};

}  // namespace Orvanta::Core::Currencies

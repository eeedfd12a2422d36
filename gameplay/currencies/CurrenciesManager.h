#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "engine/di/ContainerBuilder.h"
#include "gameplay/currencies/ICurrencyManager.h"

namespace Orvanta::Core::Currencies {

// Currency ids to amounts, in the order they are to be given.
using Rewards = Tools::OrderedDictionary<std::int32_t, std::int32_t>;

// Every registered currency by its id.
class CurrenciesManager {
  public:
    using Dependencies = std::tuple<engine::di::All<ICurrencyManager>>;

    // Enters each currency under its id in list order. Of two with the same id the first is kept and the
    // error is logged, naming both classes.
    explicit CurrenciesManager(const std::vector<std::shared_ptr<ICurrencyManager>>& currencies);

    // The currency of the id, or nullptr when nobody registered one.
    std::shared_ptr<ICurrencyManager> GetCurrency(std::int32_t currencyId) const;

    // Adds each amount to its currency, in order; ids nobody registered are skipped.
    void GiveRewards(const Rewards& rewards, bool changeVisible);

  private:
    std::unordered_map<std::int32_t, std::shared_ptr<ICurrencyManager>> _currencies;
};

}  // namespace Orvanta::Core::Currencies

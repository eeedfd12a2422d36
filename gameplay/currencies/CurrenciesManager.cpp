/*
 * Indexes the currencies by id once, at construction, and pays rewards out through that index. The
 * map shares ownership of the currencies it keeps.
 */
#include "gameplay/currencies/CurrenciesManager.h"

#include <string>

#include "data/models/ClassName.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::Currencies {

CurrenciesManager::CurrenciesManager(const std::vector<std::shared_ptr<ICurrencyManager>>& currencies) {
    for (const auto& currency : currencies) {
        // For an id already present, try_emplace changes nothing and returns the existing entry,
        // which the error message needs.
        auto [entry, added] = _currencies.try_emplace(currency->CurrencyId(), currency);
        if (added)
            continue;
        // Through a reference to a polymorphic object, typeid gives the runtime class, so the log
        // names the concrete currencies.
        const ICurrencyManager& left = *currency;
        const ICurrencyManager& kept = *entry->second;
        engine::Log::Error("[CurrenciesManager] " + DataModel::ShortClassName(typeid(left)) +
                           " has the currency id " + std::to_string(currency->CurrencyId()) + " of " +
                           DataModel::ShortClassName(typeid(kept)) + "; it is left out");
    }
}

std::shared_ptr<ICurrencyManager> CurrenciesManager::GetCurrency(std::int32_t currencyId) const {
    auto found = _currencies.find(currencyId);
    return found == _currencies.end() ? nullptr : found->second;
}

void CurrenciesManager::GiveRewards(const Rewards& rewards, bool changeVisible) {
    for (const auto& [currencyId, amount] : rewards)
        if (auto currency = GetCurrency(currencyId))
            currency->Add(amount, changeVisible);
}

}  // namespace Orvanta::Core::Currencies

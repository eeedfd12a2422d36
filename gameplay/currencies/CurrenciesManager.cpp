#include "gameplay/currencies/CurrenciesManager.h"

namespace Orvanta::Core::Currencies {

CurrenciesManager::CurrenciesManager(const std::vector<std::shared_ptr<ICurrencyManager>>& currencies) {
    for (const auto& currency : currencies)
        _currencies.try_emplace(currency->CurrencyId(), currency);
}

std::shared_ptr<ICurrencyManager> CurrenciesManager::GetCurrency(std::int32_t currencyId) const {
    auto found = _currencies.find(currencyId);
    return found == _currencies.end() ? nullptr : found->second;
}

}  // namespace Orvanta::Core::Currencies

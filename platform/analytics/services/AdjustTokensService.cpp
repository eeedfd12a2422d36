#include "platform/analytics/services/AdjustTokensService.h"

#include <utility>

namespace Orvanta::Analytics::Services {

AdjustTokensService::AdjustTokensService(
    std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> adjustTokensProviders)
    : _adjustTokensProviders(std::move(adjustTokensProviders)) {
    UpdateAdjustTokens();
}

void AdjustTokensService::UpdateAdjustTokens() {
    Core::Tools::OrderedDictionary<std::string, std::string> tokens;
    for (const auto& provider : _adjustTokensProviders)
        for (const auto& [eventName, token] : provider->GetAdjustTokens())
            tokens.insert_or_assign(eventName, token);
    _adjustTokens = std::move(tokens);
}

}  // namespace Orvanta::Analytics::Services

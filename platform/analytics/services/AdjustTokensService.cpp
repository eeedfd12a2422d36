/*
 * Merges the tokens of all providers into one table, keeps a copy and hands the table to
 * AdjustAnalyticsPlatform. The constructor builds at once or subscribes to the remote
 * configuration, and its handlers hold the shared state, not the service.
 */
#include "platform/analytics/services/AdjustTokensService.h"

#include <utility>

#include "platform/analytics/platforms/AdjustAnalyticsPlatform.h"
#include "platform/remoteconfig/RemoteConfigManager.h"

namespace Orvanta::Analytics::Services {

using RemoteConfig::RemoteConfigManager;

namespace {

// Subscribes the handler to the event until its first notification.
template <class Handler>
void Once(engine::Event<bool>& event, Handler handler) {
    // The id exists only after Add returns, yet the handler needs it to unsubscribe, so both share
    // this slot. The event is captured by reference and must outlive the subscription.
    auto subscription = std::make_shared<engine::HandlerId>();
    *subscription = event.Add([&event, subscription, handler = std::move(handler)](bool status) {
        event.Remove(*subscription);
        handler(status);
    });
}

}  // namespace

AdjustTokensService::AdjustTokensService(
    std::vector<std::shared_ptr<Interfaces::IAdjustTokens>> adjustTokensProviders)
    : _state(std::make_shared<State>()) {
    _state->providers = std::move(adjustTokensProviders);
    auto state = _state;
    if (RemoteConfigManager::IsInitialized())
        state->UpdateAdjustTokens();
    else
        Once(RemoteConfigManager::OnInitializeComplete(), [state](bool) { state->UpdateAdjustTokens(); });
    if (!RemoteConfigManager::FetchedAndActivated())
        Once(RemoteConfigManager::OnFetchComplete(), [state](bool success) {
            if (success)
                state->UpdateAdjustTokens();
        });
}

void AdjustTokensService::State::UpdateAdjustTokens() {
    // Built aside, so a provider that throws leaves the earlier table in force.
    Tokens table;
    for (const auto& provider : providers)
        for (const auto& [eventName, token] : provider->GetAdjustTokens())
            table.insert_or_assign(eventName, token);
    // Copied before the move below, which empties the local table into the platform.
    tokens = table;
    AdjustAnalyticsPlatform::SetTokens(std::move(table));
}

}  // namespace Orvanta::Analytics::Services

#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "data/providers/ServerProvider.h"

namespace Orvanta::Core::DataManager::Provider::detail {

// The server provider's services by name and its success event, for the current App. A service is held by a
// shared pointer, so a request that has looked it up keeps reading the same host list by position even when
// the service is registered again meanwhile.
struct ServerRegistry {
    std::unordered_map<std::string, std::shared_ptr<ServerProvider::ServiceData>> services;
    engine::Event<const std::string&> onSuccessHost;

    static ServerRegistry& Current();

    // Null for an unknown service.
    std::shared_ptr<ServerProvider::ServiceData> Find(const std::string& serviceId) const;
    // Throws std::out_of_range "[ServerProvider] Service <id> hosts not found" for an unknown service.
    std::shared_ptr<ServerProvider::ServiceData> Require(const std::string& serviceId) const;
};

}  // namespace Orvanta::Core::DataManager::Provider::detail

#pragma once

#include <string>
#include <vector>

namespace Orvanta::Core::DataManager::Provider {

// What the content-server host list needs of the module configuration.
class IServerListConfig {
  public:
    virtual ~IServerListConfig() = default;

    // The address of the folder on the main content host that holds "servers.json"; empty for no fetch.
    virtual std::string GetServersMainHostUrl() const = 0;
    // The built-in content hosts.
    virtual std::vector<std::string> GetServerDefaultUrls() const = 0;
};

}  // namespace Orvanta::Core::DataManager::Provider

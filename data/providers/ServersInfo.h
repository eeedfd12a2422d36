#pragma once

#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "Servers.pb.h"
#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::DataManager::Provider {

// The document "servers.json" on the main content host: {"servers": ["https://a.example/", ...]}, the first
// host being the preferred one. Other keys are ignored.
class ServersInfo {
  public:
    const std::vector<std::string>& ServersList() const { return _servers; }
    // Drops the entries that are no http or https addresses (see IsHttpAddress); gives how many there were.
    std::size_t RemoveNonHttpServers();
    // The cache message of the hosts, in order, without a date.
    ServerUrls ToServerUrls() const;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"servers", &ServersInfo::_servers}};
    }

  private:
    std::vector<std::string> _servers;
};

// Whether a text is an absolute http or https address with a host, and nothing that could not be one (white
// space, control characters).
bool IsHttpAddress(const std::string& text);

}  // namespace Orvanta::Core::DataManager::Provider

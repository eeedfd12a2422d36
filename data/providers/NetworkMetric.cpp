/*
 * Reports one web request to the performance service through Tools::Performance, naming it by the
 * same stored URL at its start and at its stop.
 */
#include "data/providers/NetworkMetric.h"

#include <utility>

#include "core/tools/Performance.h"

namespace Orvanta::Core::DataManager::Provider::detail {

NetworkMetric::NetworkMetric(std::string url, const char* method) : _url(std::move(url)) {
    // Passes the member, since the url parameter has already been moved from.
    Tools::Performance::StartNetworkMetric(_url, method);
}

void NetworkMetric::Stop(const engine::net::WebRequest& request) {
    Stop(static_cast<std::int32_t>(request.ResponseCode()),
         static_cast<std::int64_t>(request.DownloadedBytes()));
}

void NetworkMetric::Stop(std::int32_t responseCode, std::int64_t responseSize) {
    Tools::Performance::StopNetworkMetric(_url, responseCode, responseSize);
}

}  // namespace Orvanta::Core::DataManager::Provider::detail

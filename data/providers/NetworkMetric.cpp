#include "data/providers/NetworkMetric.h"

#include <utility>

namespace Orvanta::Core::DataManager::Provider::detail {

NetworkMetric::NetworkMetric(std::string url, const char* method) : _url(std::move(url)) {}

void NetworkMetric::Stop(std::int64_t responseCode, std::uint64_t responseSize) {}

}  // namespace Orvanta::Core::DataManager::Provider::detail

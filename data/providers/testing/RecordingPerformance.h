#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tools/Performance.h"

namespace Orvanta::Core::DataManager::testing {

// A performance platform that writes each network-metric call as a line: "start GET <url>",
// "stop <url> 200 8". Install it with Tools::Performance::SetPlatform.
class RecordingPerformance final : public Tools::IPerformancePlatform {
  public:
    void StartNetworkMetric(std::string_view url, std::string_view httpMethod) override;
    void StopNetworkMetric(std::string_view url, std::int32_t responseCode,
                           std::int64_t responseSize) override;

    std::vector<std::string> calls;
    int stops = 0;
};

}  // namespace Orvanta::Core::DataManager::testing

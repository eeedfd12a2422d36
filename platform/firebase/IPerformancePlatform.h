#pragma once

#include <cstdint>
#include <string_view>

#include "core/tools/Performance.h"

namespace Orvanta::FirebasePerfomance {

// A performance-monitoring platform: named traces with metrics and attributes, and the network-request
// metrics that the core's Performance seam forwards from the data layer. Calls for a trace that is not
// running are ignored.
class IPerformancePlatform : public Core::Tools::IPerformancePlatform {
  public:
    virtual void SetPerformanceCollectionEnabled(bool enabled) = 0;
    virtual void StartTrace(std::string_view traceName) = 0;
    virtual void StopTrace(std::string_view traceName) = 0;
    virtual void IncrementMetric(std::string_view traceName, std::string_view metricName,
                                 std::int32_t incrementBy) = 0;
    virtual void SetAttribute(std::string_view traceName, std::string_view attributeName,
                              std::string_view attributeValue) = 0;
    virtual void RemoveAttribute(std::string_view traceName, std::string_view attributeName) = 0;
};

}  // namespace Orvanta::FirebasePerfomance

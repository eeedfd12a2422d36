#pragma once

#include <cstdint>
#include <string_view>

#include "platform/firebase/IPerformancePlatform.h"

namespace Orvanta::FirebasePerfomance {

// The program's entry to performance monitoring: every call goes to one platform, a
// MockupFirebasePerformance made on first use and never replaced, which is then also installed behind the
// core's Performance seam, so the data layer's network metrics reach it. The state belongs to the current
// App. Main thread only.
class Performance {
  public:
    // Makes the platform now, so that the data layer's metrics reach it from the start of the run.
    static void Install();
    static IPerformancePlatform& Platform();

    static void SetPerformanceCollectionEnabled(bool enabled);
    static void StartTrace(std::string_view traceName);
    static void StopTrace(std::string_view traceName);
    static void IncrementMetric(std::string_view traceName, std::string_view metricName,
                                std::int32_t incrementBy);
    static void SetAttribute(std::string_view traceName, std::string_view attributeName,
                             std::string_view attributeValue);
    static void RemoveAttribute(std::string_view traceName, std::string_view attributeName);
    static void StartNetworkMetric(std::string_view url, std::string_view httpMethod);
    static void StopNetworkMetric(std::string_view url, std::int32_t responseCode, std::int64_t responseSize);
};

}  // namespace Orvanta::FirebasePerfomance

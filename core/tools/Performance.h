#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace Orvanta::Core::Tools {

// A performance-monitoring platform's network-request metrics.
class IPerformancePlatform {
  public:
    virtual ~IPerformancePlatform() = default;
    virtual void StartNetworkMetric(std::string_view url, std::string_view httpMethod) = 0;
    virtual void StopNetworkMetric(std::string_view url, std::int32_t responseCode, std::int64_t responseSize) = 0;
};

// The performance metrics of the program, forwarded to the current App's platform. The data layer reports
// its web requests here; the platform layer installs the monitoring platform. Without one the calls have no
// effect, as they have with every platform this build knows. Main thread only.
class Performance {
  public:
    // Before a request is sent; httpMethod is "GET", "POST" or "HEAD".
    static void StartNetworkMetric(std::string_view url, std::string_view httpMethod);
    // When a request completes (with its response code and the bytes received), or with 0 and 0 when it is
    // aborted.
    static void StopNetworkMetric(std::string_view url, std::int32_t responseCode, std::int64_t responseSize);

    // The platform of the current App (nullptr for none).
    static void SetPlatform(std::shared_ptr<IPerformancePlatform> platform);
    static IPerformancePlatform* Platform();
};

}  // namespace Orvanta::Core::Tools

#pragma once

#include <map>
#include <string>

#include "platform/firebase/IPerformancePlatform.h"

namespace Orvanta::FirebasePerfomance {

// The platform without a monitoring service: it keeps the start of each running trace (real seconds since
// the application started; a trace started again keeps its first start) and does nothing else.
class MockupFirebasePerformance final : public IPerformancePlatform {
  public:
    void SetPerformanceCollectionEnabled(bool) override {}
    void StartTrace(std::string_view traceName) override;
    void StopTrace(std::string_view traceName) override;
    void IncrementMetric(std::string_view, std::string_view, std::int32_t) override {}
    void SetAttribute(std::string_view, std::string_view, std::string_view) override {}
    void RemoveAttribute(std::string_view, std::string_view) override {}
    void StartNetworkMetric(std::string_view, std::string_view) override {}
    void StopNetworkMetric(std::string_view, std::int32_t, std::int64_t) override {}

    // The running traces and their starts.
    const std::map<std::string, float, std::less<>>& Tracks() const { return _tracks; }

  private:
    std::map<std::string, float, std::less<>> _tracks;
};

}  // namespace Orvanta::FirebasePerfomance

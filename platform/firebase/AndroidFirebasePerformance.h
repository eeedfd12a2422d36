#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/firebase/IPerformancePlatform.h"
#include "sdks/firebase/FirebasePerformance.h"

namespace Orvanta::FirebasePerfomance {

// The platform over Firebase Performance Monitoring's Android class: each trace is a native trace object,
// made and started by StartTrace and kept until StopTrace stops it. Network metrics are left to the
// library's own request monitoring.
class AndroidFirebasePerformance final : public IPerformancePlatform {
  public:
    void SetPerformanceCollectionEnabled(bool enabled) override;
    void StartTrace(std::string_view traceName) override;
    void StopTrace(std::string_view traceName) override;
    void IncrementMetric(std::string_view traceName, std::string_view metricName,
                         std::int32_t incrementBy) override;
    void SetAttribute(std::string_view traceName, std::string_view attributeName,
                      std::string_view attributeValue) override;
    void RemoveAttribute(std::string_view traceName, std::string_view attributeName) override;
    void StartNetworkMetric(std::string_view, std::string_view) override {}
    void StopNetworkMetric(std::string_view, std::int32_t, std::int64_t) override {}

  private:
    // The running trace of the name, or null.
    sdks::firebase::Trace* Running(std::string_view traceName) const;

    std::map<std::string, std::shared_ptr<sdks::firebase::Trace>, std::less<>> _traces;
};

}  // namespace Orvanta::FirebasePerfomance

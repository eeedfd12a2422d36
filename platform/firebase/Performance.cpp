/*
 * Hands each call to the one platform held in state local to the current App. Platform() creates
 * that state on first access, and its constructor registers the same object with the core's
 * Performance seam, so whichever call comes first also connects the data layer.
 */
#include "platform/firebase/Performance.h"

#include <memory>

#include "engine/loop/App.h"
#include "platform/firebase/MockupFirebasePerformance.h"

namespace Orvanta::FirebasePerfomance {
namespace {

struct PerformanceState {
    // The member below is initialised before this body runs, so the platform registered here
    // already exists.
    PerformanceState() { Core::Tools::Performance::SetPlatform(platform); }

    std::shared_ptr<IPerformancePlatform> platform = std::make_shared<MockupFirebasePerformance>();
};

}  // namespace

void Performance::Install() {
    // The result is not used; the call is made so that the state, and with it the registration,
    // comes into being.
    Platform();
}

IPerformancePlatform& Performance::Platform() {
    return *engine::App::Current().Local<PerformanceState>().platform;
}

void Performance::SetPerformanceCollectionEnabled(bool enabled) {
    Platform().SetPerformanceCollectionEnabled(enabled);
}

void Performance::StartTrace(std::string_view traceName) {
    Platform().StartTrace(traceName);
}

void Performance::StopTrace(std::string_view traceName) {
    Platform().StopTrace(traceName);
}

void Performance::IncrementMetric(std::string_view traceName, std::string_view metricName,
                                  std::int32_t incrementBy) {
    Platform().IncrementMetric(traceName, metricName, incrementBy);
}

void Performance::SetAttribute(std::string_view traceName, std::string_view attributeName,
                               std::string_view attributeValue) {
    Platform().SetAttribute(traceName, attributeName, attributeValue);
}

void Performance::RemoveAttribute(std::string_view traceName, std::string_view attributeName) {
    Platform().RemoveAttribute(traceName, attributeName);
}

void Performance::StartNetworkMetric(std::string_view url, std::string_view httpMethod) {
    Platform().StartNetworkMetric(url, httpMethod);
}

void Performance::StopNetworkMetric(std::string_view url, std::int32_t responseCode,
                                    std::int64_t responseSize) {
    Platform().StopNetworkMetric(url, responseCode, responseSize);
}

}  // namespace Orvanta::FirebasePerfomance

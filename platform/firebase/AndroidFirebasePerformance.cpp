/*
 * Maps trace names to native Firebase traces. StartTrace adds an entry and StopTrace removes it;
 * in between, metrics and attributes find their trace through Running, and calls for a name that
 * is not running do nothing.
 */
#include "platform/firebase/AndroidFirebasePerformance.h"

namespace Orvanta::FirebasePerfomance {

using sdks::firebase::FirebasePerformance;

sdks::firebase::Trace* AndroidFirebasePerformance::Running(std::string_view traceName) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto found = _traces.find(traceName);
    return found == _traces.end() ? nullptr : found->second.get();
}

void AndroidFirebasePerformance::SetPerformanceCollectionEnabled(bool enabled) {
    FirebasePerformance::getInstance().setPerformanceCollectionEnabled(enabled);
}

void AndroidFirebasePerformance::StartTrace(std::string_view traceName) {
    // Starting a name that already runs keeps the first trace, with its start time and metrics.
    if (Running(traceName))
        return;
    auto trace = FirebasePerformance::getInstance().newTrace(traceName);
    trace->start();
    _traces.emplace(traceName, std::move(trace));
}

void AndroidFirebasePerformance::StopTrace(std::string_view traceName) {
    auto found = _traces.find(traceName);
    if (found == _traces.end())
        return;
    found->second->stop();
    // Erasing frees the name, so the next StartTrace makes a new trace instead of returning early.
    _traces.erase(found);
}

void AndroidFirebasePerformance::IncrementMetric(std::string_view traceName, std::string_view metricName,
                                                 std::int32_t incrementBy) {
    if (auto* trace = Running(traceName))
        trace->incrementMetric(metricName, incrementBy);
}

void AndroidFirebasePerformance::SetAttribute(std::string_view traceName, std::string_view attributeName,
                                              std::string_view attributeValue) {
    if (auto* trace = Running(traceName))
        trace->putAttribute(attributeName, attributeValue);
}

void AndroidFirebasePerformance::RemoveAttribute(std::string_view traceName, std::string_view attributeName) {
    if (auto* trace = Running(traceName))
        trace->removeAttribute(attributeName);
}

}  // namespace Orvanta::FirebasePerfomance

/*
 * Turns each start and stop of a network metric into one line of text in calls, kept in call order
 * so that tests can compare whole lines; stops counts the stop lines alone.
 */
#include "data/providers/testing/RecordingPerformance.h"

namespace Orvanta::Core::DataManager::testing {

void RecordingPerformance::StartNetworkMetric(std::string_view url, std::string_view httpMethod) {
    calls.push_back("start " + std::string(httpMethod) + " " + std::string(url));
}

void RecordingPerformance::StopNetworkMetric(std::string_view url, std::int32_t responseCode,
                                             std::int64_t responseSize) {
    calls.push_back("stop " + std::string(url) + " " + std::to_string(responseCode) + " " +
                    std::to_string(responseSize));
    ++stops;
}

}  // namespace Orvanta::Core::DataManager::testing

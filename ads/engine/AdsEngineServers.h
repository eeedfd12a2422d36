#pragma once

#include <string>

namespace Orvanta::AdsEngine {

// The addresses of the maker's planning and prediction servers, one pair per App. Both are settings, empty by
// default: with none set nothing is sent and the request fails.
struct AdsEngineServers {
    std::string PlanningUrl;
    std::string PredictionUrl;

    static AdsEngineServers& Current();
};

}  // namespace Orvanta::AdsEngine

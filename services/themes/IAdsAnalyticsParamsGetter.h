#pragma once

#include <cstdint>
#include <string>

namespace Client::Scripts::DataManger::Services {

// The mode and level of play that advertising events carry.
class IAdsAnalyticsParamsGetter {
  public:
    virtual ~IAdsAnalyticsParamsGetter() = default;
    virtual std::string AnalyticsMode() const = 0;
    virtual std::int32_t AnalyticsLevelTotalMode() const = 0;
    virtual std::int32_t AnalyticsLevel() const = 0;
};

}  // namespace Client::Scripts::DataManger::Services

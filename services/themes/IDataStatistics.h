#pragma once

#include <cstdint>
#include <string>

namespace Client::Scripts::DataManger::Services {

// A mode of play whose totals the statistics screen shows.
class IDataStatistics {
  public:
    virtual ~IDataStatistics() = default;
    virtual bool IsEnable() const = 0;
    virtual std::string Key() const = 0;
    virtual std::int32_t QuantityCompletedLevels() const = 0;
    virtual std::int32_t QuantityCompletedQuests() const = 0;
};

}  // namespace Client::Scripts::DataManger::Services

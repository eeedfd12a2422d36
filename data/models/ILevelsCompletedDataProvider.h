#pragma once

#include <cstdint>

namespace Orvanta::Core::DataModel {

// The number of levels the player has completed, for the services that need it without the game's data.
class ILevelsCompletedDataProvider {
  public:
    virtual ~ILevelsCompletedDataProvider() = default;

    virtual std::int32_t LevelsCompleted() const = 0;
};

}  // namespace Orvanta::Core::DataModel

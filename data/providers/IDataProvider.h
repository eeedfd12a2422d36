#pragma once

namespace Orvanta::Core::DataManager::Provider {

// Marks the services that provide the game's data to the others; the container registers them under it.
class IDataProvider {
  public:
    virtual ~IDataProvider() = default;
};

}  // namespace Orvanta::Core::DataManager::Provider

#pragma once

namespace Orvanta::Analytics::Interfaces {

// What the analytics platforms read of the core configuration.
class IAnalyticsPlatformsConfig {
  public:
    virtual ~IAnalyticsPlatformsConfig() = default;
    // The Facebook SDK starts with its platform; otherwise the game starts it later.
    virtual bool FacebookAutoInitialization() const = 0;
};

}  // namespace Orvanta::Analytics::Interfaces

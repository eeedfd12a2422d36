#pragma once

#include <string>

namespace Orvanta::AdsEngine {

// Facts of the platform the engine runs on.
class IGetPlatformProvider {
  public:
    virtual ~IGetPlatformProvider() = default;
    virtual std::string GetPlatform() = 0;
    virtual bool IsIOS() = 0;
    virtual bool IsEditor() = 0;
    // A test build.
    virtual bool IsRTDev() = 0;
    // The device's advertising id.
    virtual std::string GetPlatformId() = 0;
};

}  // namespace Orvanta::AdsEngine

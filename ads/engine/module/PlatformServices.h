#pragma once

#include <string>
#include <tuple>

#include "ads/engine/IAdsLogger.h"
#include "ads/engine/IGetPlatformProvider.h"

namespace Orvanta::AdsEngine {

// The facts of the Android build; the advertising id comes from the maker's id plug-in.
class GetPlatformProvider : public IGetPlatformProvider {
  public:
    using Interfaces = std::tuple<IGetPlatformProvider>;

    std::string GetPlatform() override { return "android"; }
    bool IsIOS() override { return false; }
    bool IsEditor() override { return false; }
    bool IsRTDev() override { return false; }
    std::string GetPlatformId() override;
};

// The engine's diagnostic log, silent in the shipped game.
class AdsLogger : public IAdsLogger {
  public:
    using Interfaces = std::tuple<IAdsLogger>;

    void Log(std::string_view) override {}
};

}  // namespace Orvanta::AdsEngine

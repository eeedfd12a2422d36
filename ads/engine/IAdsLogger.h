#pragma once

#include <string_view>

namespace Orvanta::AdsEngine {

// The ad engine's diagnostic log.
class IAdsLogger {
  public:
    virtual ~IAdsLogger() = default;
    virtual void Log(std::string_view message) = 0;
};

}  // namespace Orvanta::AdsEngine

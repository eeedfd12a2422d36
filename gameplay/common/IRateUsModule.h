#pragma once

#include <functional>

namespace Client::GameLifecycle::Data {

// The in-app rating prompt.
class IRateUsModule {
  public:
    virtual ~IRateUsModule() = default;

    // When it is time for the prompt, shows it, calls onComplete once it is done and returns true; otherwise
    // returns false and does nothing.
    virtual bool TryShowRateUs(std::function<void()> onComplete) = 0;
};

}  // namespace Client::GameLifecycle::Data

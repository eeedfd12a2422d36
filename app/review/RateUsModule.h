#pragma once

#include <functional>
#include <tuple>

#include "gameplay/common/IRateUsModule.h"

namespace Client::Review {

// The in-app rating prompt. The platform's review prompt is not connected on this machine, so it is never
// time for it: the caller goes on at once with what it does otherwise.
class RateUsModule final : public GameLifecycle::Data::IRateUsModule {
  public:
    using Interfaces = std::tuple<GameLifecycle::Data::IRateUsModule>;

    bool TryShowRateUs(std::function<void()>) override { return false; }
};

}  // namespace Client::Review

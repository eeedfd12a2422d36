#pragma once

#include <functional>

namespace Orvanta::Ads {

// A show's two callbacks side by side, for code that hands them on together.
struct CallbacksData {
    std::function<void()> RewardedCallback;
    std::function<void()> CloseCallback;
};

}  // namespace Orvanta::Ads

#pragma once

#include <string_view>

namespace Orvanta::RateUs {

// The prompt's analytics events, offered to callers.
class RateUsAnalytics {
  public:
    // "rate_us_show".
    void SendRateUsShow();
    // "rate_us_action" with "action".
    void SendRateUsAction(std::string_view action);
};

}  // namespace Orvanta::RateUs

#pragma once

#include <string>

#include "DailyGoals.pb.h"

namespace com::orvanta::quintavo {

// Whether a daily goals configuration may be applied. Checks its rules in order and stops at the first that
// fails, giving that rule's message; never throws and never changes the configuration.
class DailyGoalsConfigValidator {
  public:
    // config may be null. error is emptied first and holds the failed rule's message on false.
    static bool Validate(const DailyGoalsConfig* config, std::string& error);
};

}  // namespace com::orvanta::quintavo

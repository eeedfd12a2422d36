#pragma once

#include <memory>
#include <string>

#include "services/analytics/AdditionalParamsProvider.h"

namespace Client::Routing::testing {

// Three ad-analytics sources named "main", "daily" and "quiz" handed to the parameters provider, so that a
// test reads which mode is selected.
class AnalyticsModes {
  public:
    AnalyticsModes();
    // The selected source's name; "none" before any selection.
    static std::string Current();
};

}  // namespace Client::Routing::testing

#pragma once

#include <string>

namespace Orvanta::Core::Tools {

// A culture as the device states it. The program formats and parses in the invariant culture; this is the
// device's own setting, for code that wants to know it.
struct CultureInfo {
    // Language and region joined by a hyphen, "en-US".
    std::string Name;
};

// The device's culture as it was at first use, kept for the rest of the run. Main thread only.
class DeviceCultureInfo {
  public:
    DeviceCultureInfo() = delete;

    // Read from the App platform's device locale on first use.
    static const CultureInfo& CurrentCulture();
};

}  // namespace Orvanta::Core::Tools

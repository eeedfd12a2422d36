#pragma once

#include <string>

namespace sdks {

// Identifiers that stand-ins make up where a real SDK gets one from its service, drawn from the current
// App's random source so that a test's identifiers repeat. Main thread only.

// `digits` lowercase hexadecimal digits.
std::string RandomHexId(int digits);
// The 36-character form 8-4-4-4-12 of lowercase hexadecimal digits.
std::string RandomUuid();

}  // namespace sdks

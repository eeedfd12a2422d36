#pragma once

#include <cstdint>
#include <string>

namespace Client::Tools {

// The short form of an amount for small labels: "999", "1.2K", "15K", "1.5M", "12M" (the invariant culture's
// decimal point, as everywhere in the game).
std::string ToCurrencyStringShort(std::int64_t num);

}  // namespace Client::Tools

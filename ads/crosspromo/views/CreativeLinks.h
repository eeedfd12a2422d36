#pragma once

#include <string>

namespace Orvanta::CrossPromo {

// Opens a creative's store link with the system, only an https address or the store's own scheme
// ("market://"); any other link is logged and not opened.
bool OpenCreativeLink(const std::string& link);

}  // namespace Orvanta::CrossPromo

#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Reads an HTML hexadecimal colour: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", digits in either case; a short
// form repeats each digit ("#F80" is "#FF8800"), and a missing alpha is opaque. Anything else (no "#",
// another length, a character that is not a hexadecimal digit, surrounding blanks) gives no value.
std::optional<Color> TryParseHtmlColor(std::string_view text);

}  // namespace engine

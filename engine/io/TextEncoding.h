#pragma once

#include <string>
#include <string_view>

namespace engine::io {

// Turns the raw bytes of a text file into UTF-8. A byte-order mark selects the encoding (UTF-8, UTF-16 or
// UTF-32, either byte order) and is dropped; without one the bytes are taken as UTF-8 unchanged. Units that
// do not form a character (an unpaired surrogate, a truncated last unit) become U+FFFD.
std::string DecodeText(std::string_view bytes);

}  // namespace engine::io

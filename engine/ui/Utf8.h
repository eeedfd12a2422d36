#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

// UTF-8 to code points and back, as the UI's text needs it. Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine::ui

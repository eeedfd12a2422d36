#pragma once

#include <cstdint>

namespace Client::Tabs {

// The game's tabs; None stands for "no tab".
enum class TabsEnum : std::uint8_t { Home = 0, None = 255 };

}  // namespace Client::Tabs

#pragma once

#include <string>
#include <string_view>

namespace engine::io {

// Joins path parts with the platform's separator. A part that is itself an absolute path starts the result
// anew, and an empty part adds nothing.
std::string PathJoin(std::string_view first, std::string_view second);

template <class... Rest>
std::string PathJoin(std::string_view first, std::string_view second, Rest... rest) {
    return PathJoin(PathJoin(first, second), rest...);
}

// The folder where the application keeps its saved data when none is chosen: "$XDG_DATA_HOME/<appName>",
// else "$HOME/.local/share/<appName>", else "<appName>" in the working folder. Nothing is created.
std::string DefaultDataFolder(std::string_view appName);

}  // namespace engine::io

#include "engine/io/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace engine::io {

std::string PathJoin(std::string_view first, std::string_view second) {
    if (second.empty()) {
        return std::string(first);
    }
    return (std::filesystem::path(first) / std::filesystem::path(second)).string();
}

std::string DefaultDataFolder(std::string_view appName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') {
        return PathJoin(dataHome, appName);
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        return PathJoin(home, ".local", "share", appName);
    }
    return PathJoin(std::filesystem::current_path().string(), appName);
}

}  // namespace engine::io

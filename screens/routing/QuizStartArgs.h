#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Client::Routing {

// The start payload of a quiz level; the routing sets only the quiz's number.
struct QuizStartArgs {
    std::int64_t LevelId = 0;
    std::int32_t LevelIndex = 0;
    std::int32_t LevelTotalMode = 0;
    std::optional<std::string> ThemeName;
    bool IsReplay = false;
};

}  // namespace Client::Routing

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Client::Scripts::DataManger {

// A request for the theme that follows a position on the player's road.
struct ThemeRequestData {
    std::string GroupKey;
    // Main themes given so far.
    std::int32_t Index = 0;
    // The prior of the last looped theme given; -1 before any.
    std::int32_t LoopIndex = -1;

    bool operator==(const ThemeRequestData&) const = default;
};

}  // namespace Client::Scripts::DataManger

template <>
struct std::hash<Client::Scripts::DataManger::ThemeRequestData> {
    std::size_t operator()(const Client::Scripts::DataManger::ThemeRequestData& request) const noexcept {
        std::size_t seed = std::hash<std::string>{}(request.GroupKey);
        for (std::int32_t part : {request.Index, request.LoopIndex})
            seed ^= std::hash<std::int32_t>{}(part) + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
        return seed;
    }
};

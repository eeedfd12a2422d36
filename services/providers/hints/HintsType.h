#pragma once

#include <cstdint>
#include <string>

namespace Client::DataManger::AppDataProvider::Hints {

enum class HintsType : std::uint8_t { FreeHint = 0, BonusHint = 1 };

// What the free-gift tile and the gift splash show of a gift.
struct GiftData {
    Hints::HintsType HintsType = Hints::HintsType::FreeHint;
    std::string Title;
    // May be empty.
    std::string Description;
};

}  // namespace Client::DataManger::AppDataProvider::Hints

#pragma once

#include <cstdint>
#include <string_view>

namespace Orvanta::Core::DataManager {

// The provider an ordered task runs on.
enum class OrderTaskProvider : std::uint8_t {
    Files = 0,
    Server = 1,
    Resources = 2,
    StreamingAssets = 3,
    ServersAll = 4,
};

// The form of an ordered task's data.
enum class OrderTaskResultDataType : std::uint8_t {
    Json = 0,
    Binary = 1,
    Bytes = 2,
    String = 3,
    ProtoBuf = 4,
};

// The enumerator's name ("Files", "ServersAll"), for messages.
std::string_view ToString(OrderTaskProvider provider);

}  // namespace Orvanta::Core::DataManager

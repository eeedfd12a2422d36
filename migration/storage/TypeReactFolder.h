#pragma once

#include <cstdint>

namespace Client::Scripts::React::Enums {

// The previous edition's three folders below its files folder. Any other value selects no root: the caller's
// relative name is used as it stands.
enum class TypeReactFolder : std::int32_t {
    Persist = 0,  // "persistStore": one JSON document per storage key
    Backup = 1,   // "backup": per-language backups
    Data = 2,     // "data": per-language content
};

}  // namespace Client::Scripts::React::Enums

#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "migration/converters/LegacyValueConverter.h"

namespace Client::Scripts::React::Models::SpecialClass {

// The persisted-state marker that every previous-edition document carries under "_persist".
struct PersistState {
    std::int32_t Version = -1;
    bool Rehydrated = true;

    // Compact JSON text: {"version":-1,"rehydrated":true}.
    std::string ToString() const;

    bool operator==(const PersistState&) const = default;

    static constexpr auto JsonFields() {
        using Serialization::LegacyField;
        return std::tuple{LegacyField("version", &PersistState::Version),
                          LegacyField("rehydrated", &PersistState::Rehydrated)};
    }
};

}  // namespace Client::Scripts::React::Models::SpecialClass

#pragma once

#include <tuple>

#include "migration/converters/PersistStateConverter.h"
#include "migration/records/PersistState.h"

namespace Client::Scripts::React::Models::SpecialClass {

// The common base of every previous-edition document: its persisted-state marker, a new one (-1, true)
// until read. Derived documents list JsonFields() after this one's.
struct PersistData {
    PersistState Persist;

    static constexpr auto JsonFields() {
        return std::tuple{Serialization::LegacyField<Serialization::PersistStateConverter>(
            "_persist", &PersistData::Persist)};
    }
};

}  // namespace Client::Scripts::React::Models::SpecialClass

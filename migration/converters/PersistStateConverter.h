#pragma once

#include "migration/converters/LegacyValueConverter.h"
#include "migration/records/PersistState.h"

namespace Client::Scripts::React::Serialization {

// The "_persist" marker, which the previous edition wrote as an object, as a string holding the object (or
// holding a version number, quoted or not), or as a number. Every other form, and any failure, gives a new
// marker (-1, true). Written as a string holding the compact object.
struct PersistStateConverter {
    using PersistState = Models::SpecialClass::PersistState;

    static void Read(const Json& in, PersistState& value);
    static void Write(Json& out, const PersistState& value);
};

}  // namespace Client::Scripts::React::Serialization

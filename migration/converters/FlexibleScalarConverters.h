#pragma once

#include <cstdint>
#include <optional>

#include "migration/converters/LegacyValueConverter.h"

namespace Client::Scripts::React::Serialization {

// Lenient numbers and flags of the previous edition's level records: the value may arrive as a number, as a
// string spelling it, as null, "", "null" or anything else, which gives the fallback (0, absent, false). The
// one failure that escapes is an integer number outside the signed 32-bit range for a 32-bit member or a
// flag: it fails the read of the whole document.

// A 32-bit integer: an integer number, or a string holding a decimal integer; else 0.
struct FlexibleIntConverter {
    static void Read(const Json& in, std::int32_t& value);
    static void Write(Json& out, std::int32_t value) { out = value; }
};

// An optional 32-bit integer read as FlexibleIntConverter reads, absent where that gives 0 as its fallback;
// written as null when absent.
struct FlexibleNullableIntConverter {
    static void Read(const Json& in, std::optional<std::int32_t>& value);
    static void Write(Json& out, const std::optional<std::int32_t>& value);
};

// An optional 64-bit integer likewise; an integer outside the 64-bit range is absent.
struct FlexibleNullableLongConverter {
    static void Read(const Json& in, std::optional<std::int64_t>& value);
    static void Write(Json& out, const std::optional<std::int64_t>& value);
};

// The same converter under the second name the previous edition's records attach.
struct NullableLongFlexibleConverter : FlexibleNullableLongConverter {};

// A flag: a boolean; an integer number other than 0; a string "true" or "1" in any letter case with blanks
// around. Anything else is false.
struct FlexibleBoolConverter {
    static void Read(const Json& in, bool& value);
    static void Write(Json& out, bool value) { out = value; }
};

}  // namespace Client::Scripts::React::Serialization

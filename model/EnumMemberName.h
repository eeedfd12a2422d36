#pragma once

#include <google/protobuf/generated_enum_reflection.h>

#include <string>
#include <string_view>

namespace com::orvanta::quintavo {

// The member name of a schema value, the text form wherever the game writes an enumeration as text: the
// schema name in Pascal case ("words_solved" gives "WordsSolved", "RANG_BRONZE" gives "RangBronze",
// "IsBlocked" stays). Letters after an underscore, a digit or the start are capitals; a letter after a
// capital is lower case; others keep their case.
std::string PascalCaseMemberName(std::string_view schemaName);

// The member name of a value, or its decimal number when the enumeration has no such value.
template <class E>
requires google::protobuf::is_proto_enum<E>::value std::string MemberName(E value) {
    const auto* known = google::protobuf::GetEnumDescriptor<E>()->FindValueByNumber(static_cast<int>(value));
    return known ? PascalCaseMemberName(known->name()) : std::to_string(static_cast<int>(value));
}

}  // namespace com::orvanta::quintavo

#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdks {

// A value of an analytics event's parameter, as the game hands it over; std::monostate is an absent value.
using ParameterValue =
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

// An event's parameters in the order they were added.
using EventParameters = std::vector<std::pair<std::string, ParameterValue>>;

// The value as a stand-in writes it in its log: "null", text as it is, numbers in the invariant form,
// "true"/"false".
std::string ToLogText(const ParameterValue& value);
// "{name: value, ...}".
std::string ToLogText(const EventParameters& parameters);

}  // namespace sdks

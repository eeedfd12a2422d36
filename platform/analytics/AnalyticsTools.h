#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "sdks/common/EventParameters.h"

namespace Orvanta::Analytics::Tools {

// Every text of more than maxLength characters is replaced by its consecutive pieces of maxLength
// characters (the last one shorter) under the names "<name>_0", "<name>_1", ..., added at the end of the set;
// a text of exactly maxLength characters stays.
void ValidateParametersLength(EventParameters& parameters, std::size_t maxLength);

// The number of characters (not bytes) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);
// The first count characters of the text.
std::string LeadingCharacters(std::string_view text, std::size_t count);

// The value as the services take it in text: "null" for an absent value, numbers in the invariant form
// (point as decimal separator), "True" or "False", texts as they are.
std::string ToInvariantText(const ParameterValue& value);

// The value of one JSON scalar: a text, a truth value, a whole number (64 bits), another number, or absent
// for null; nothing for an array or an object.
std::optional<ParameterValue> ScalarParameterValue(const engine::json::Document& value);

// The set as the SDK stand-ins take it, in the same order.
sdks::EventParameters ToSdkParameters(const EventParameters& parameters);

}  // namespace Orvanta::Analytics::Tools

/*
 * Formats parameter values for log lines by visiting the variant; the overload for a whole list
 * calls the one for a single value.
 */
#include "sdks/common/EventParameters.h"

#include <type_traits>

#include "engine/text/NumberFormat.h"

namespace sdks {

std::string ToLogText(const ParameterValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "true" : "false";
            else if constexpr (std::is_floating_point_v<V>)
                return engine::FormatNumber(v);
            else
                return std::to_string(v);
        },
        value);
}

// Text is neither quoted nor escaped, so the result is for reading, not parsing: {level: 3, mode:
// daily}. An empty list gives {}.
std::string ToLogText(const EventParameters& parameters) {
    std::string text = "{";
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += parameters[i].first + ": " + ToLogText(parameters[i].second);
    }
    return text + "}";
}

}  // namespace sdks

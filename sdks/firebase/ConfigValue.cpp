#include "sdks/firebase/ConfigValue.h"

#include "engine/text/CaseMapping.h"
#include "engine/text/NumberParse.h"

namespace sdks::firebase {

std::optional<std::int64_t> ConfigValue::LongValue() const {
    return engine::ParseInt64(_text, engine::NumberStyles::Integer);
}

std::optional<double> ConfigValue::DoubleValue() const {
    return engine::ParseDouble(_text, engine::NumberStyles::Float);
}

std::optional<bool> ConfigValue::BooleanValue() const {
    std::string lower = engine::ToLowerInvariant(_text);
    if (lower == "true" || lower == "1")
        return true;
    if (lower == "false" || lower == "0")
        return false;
    return std::nullopt;
}

}  // namespace sdks::firebase

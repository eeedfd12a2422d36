#pragma once

#include <optional>
#include <string_view>

#include "engine/json/Json.h"

namespace Orvanta::RemoteConfig {

// The T that a remote JSON text describes; none when the text does not parse, is null or does not fit T.
// Never throws on the text.
template <class T>
std::optional<T> ReadJsonClass(std::string_view text) {
    try {
        engine::json::Document document = engine::json::Parse(text);
        if (document.is_null())
            return std::nullopt;
        T value{};
        engine::json::ValueConverter::Read(document, value);
        return value;
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Orvanta::RemoteConfig

#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"

namespace Client::DataManger::AppDataProvider {

namespace detail {
template <class T>
struct IsOptionalRecord : std::false_type {};
template <engine::json::Record R>
struct IsOptionalRecord<std::optional<R>> : std::true_type {};
}  // namespace detail

// What a content document holds: a record, absent by default (std::optional of a JSON record), or a bare
// 32- or 64-bit number, 0 by default.
template <class T>
concept JsonContent =
    std::same_as<T, std::int32_t> || std::same_as<T, std::int64_t> || detail::IsOptionalRecord<T>::value;

// A parsed JSON document as a T; JSON null is not handled here. Throws engine::json::JsonError (or a
// nlohmann::json exception) for a value of another kind and a number that is not an integer in T's range.
template <JsonContent T>
T ReadJsonContent(const engine::json::Document& document) {
    if constexpr (std::is_integral_v<T>) {
        if (!document.is_number_integer())
            throw engine::json::JsonError(std::string("expected an integer, found ") + document.type_name());
        if (document.is_number_unsigned()) {
            const auto value = document.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                return static_cast<T>(value);
        } else {
            const auto value = document.get<std::int64_t>();
            if (value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max())
                return static_cast<T>(value);
        }
        throw engine::json::JsonError("the number " + document.dump() + " is out of range");
    } else {
        typename T::value_type record{};
        engine::json::ValueConverter::Read(document, record);
        return record;
    }
}

// The decrypted text of a content document as a T. JSON null gives T's default. Throws
// engine::json::JsonError naming the document's path for malformed JSON, a value of another kind, and a
// number that is not an integer in T's range.
template <JsonContent T>
T ParseJsonContent(std::string_view text, const std::string& path) {
    try {
        const engine::json::Document document = engine::json::Parse(text);
        if (document.is_null())
            return T{};
        return ReadJsonContent<T>(document);
    } catch (const nlohmann::json::exception& error) {
        throw engine::json::JsonError("The content document \"" + path + "\": " + error.what());
    } catch (const engine::json::JsonError& error) {
        throw engine::json::JsonError("The content document \"" + path + "\": " + error.what());
    }
}

}  // namespace Client::DataManger::AppDataProvider

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "migration/converters/LegacyValueConverter.h"
#include "migration/converters/MigrationError.h"

namespace Client::Scripts::React::Serialization {

// The previous edition's documents nest a few levels; text nested deeper than this is refused unread.
inline constexpr std::size_t LegacyMaxDepth = 64;

// Where a value read from JSON text comes from, for the error that names it.
struct Source {
    std::string_view Document;
    std::string_view Member;
};

namespace detail {

template <class T>
struct Unoptional {
    using Type = T;
};
template <class T>
struct Unoptional<std::optional<T>> {
    using Type = T;
};

}  // namespace detail

// A record that is a document of its own names itself: its storage key or the kind of file.
template <class T>
constexpr Source DefaultSource() {
    using Record = typename detail::Unoptional<T>::Type;
    if constexpr (requires { Record::JsonDocument; })
        return {Record::JsonDocument, {}};
    else
        return {};
}

// JSON text parsed as the previous edition's serializer would, refusing deeper nesting than LegacyMaxDepth.
inline Json ParseLegacy(std::string_view text) {
    return engine::json::Parse(text, LegacyMaxDepth);
}

// A value read from a token tree by LegacyValueConverter, or nothing when the tree cannot be read as T. The
// lenient converters use it: a failed nested read leaves no trace.
template <class T>
std::optional<T> TryConvert(const Json& in) {
    try {
        T value{};
        LegacyValueConverter::Read(in, value);
        return value;
    } catch (const engine::json::JsonError&) {
    } catch (const nlohmann::json::exception&) {
    }
    return std::nullopt;
}

// The same from JSON text parsed as a document of its own.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    try {
        return TryConvert<T>(ParseLegacy(text));
    } catch (const engine::json::JsonError&) {
        return std::nullopt;
    }
}

// JSON text held in a member, read as a document of its own into T: JsonError when it cannot be, which the
// enclosing read reports under the member.
template <class T>
T ParseText(std::string_view text) {
    T value{};
    LegacyValueConverter::Read(ParseLegacy(text), value);
    return value;
}

// Text read as one JSON document into T, with the annotations of T's members. Absent or empty text, or the
// text null, gives T's absent value (absent for an optional T, T's default otherwise). Malformed text or a
// value of the wrong kind throws MigrationError naming the source, the member path within it and the value.
template <class T>
T Deserialize(const Text& text, Source source = DefaultSource<T>()) {
    if (!text || text->empty() || *text == "null")
        return T{};
    try {
        return ParseText<T>(*text);
    } catch (const engine::json::JsonError& error) {
        std::string member(source.Member);
        if (!error.Member().empty())
            member = member.empty() ? error.Member() : member + "." + error.Member();
        throw MigrationError(std::string(source.Document), std::move(member),
                             error.Value().empty() ? *text : error.Value(), error.what());
    } catch (const nlohmann::json::exception& error) {
        throw MigrationError(std::string(source.Document), std::string(source.Member), *text, error.what());
    }
}

}  // namespace Client::Scripts::React::Serialization

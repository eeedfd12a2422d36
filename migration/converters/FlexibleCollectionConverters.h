#pragma once

#include <optional>
#include <string>
#include <vector>

#include "migration/converters/LegacyJson.h"
#include "migration/converters/LegacyValueConverter.h"
#include "migration/converters/TextShapes.h"

namespace Client::Scripts::React::Serialization {

// Lenient lists and maps of the previous edition's level records, which may arrive as JSON, as a string
// holding their JSON text, or as anything else. Whatever cannot be read, a failed nested parse included,
// gives an empty collection and leaves no trace; the member after it is read as usual. The member is
// optional so that a missing key stays absent; absent is written as an empty array or object.

// A list of T: an array; a string holding an array ("[]", blank or null give an empty list); one object,
// read as the only element.
template <class T>
struct FlexibleListConverter {
    using List = std::vector<T>;

    static void Read(const Json& in, std::optional<List>& value) { value = ReadList(in); }
    static void Write(Json& out, const std::optional<List>& value) {
        LegacyValueConverter::Write(out, value.value_or(List{}));
    }

  private:
    static List ReadList(const Json& in) {
        if (in.is_array())
            return TryConvert<List>(in).value_or(List{});
        if (in.is_object()) {
            if (auto one = TryConvert<T>(in))
                return List{std::move(*one)};
            return {};
        }
        if (!in.is_string())
            return {};
        const std::string& text = in.get_ref<const std::string&>();
        const std::string_view trimmed = Trim(text);
        if (IsNullText(text) || !Encloses(trimmed, '[', ']') || trimmed == "[]")
            return {};
        return TryParse<std::optional<List>>(trimmed).value_or(std::nullopt).value_or(List{});
    }
};

// A map from K to V: an object; a string holding an object ("{}", blank or null give an empty map). An
// array is not taken.
template <class K, class V>
struct FlexibleDictionaryConverter {
    using Map = Dictionary<K, V>;

    static void Read(const Json& in, std::optional<Map>& value) { value = ReadMap(in); }
    static void Write(Json& out, const std::optional<Map>& value) {
        LegacyValueConverter::Write(out, value.value_or(Map{}));
    }

  private:
    static Map ReadMap(const Json& in) {
        if (in.is_object())
            return TryConvert<Map>(in).value_or(Map{});
        if (!in.is_string())
            return {};
        const std::string& text = in.get_ref<const std::string&>();
        const std::string_view trimmed = Trim(text);
        if (IsNullText(text) || !Encloses(trimmed, '{', '}') || trimmed == "{}")
            return {};
        return TryParse<std::optional<Map>>(trimmed).value_or(std::nullopt).value_or(Map{});
    }
};

}  // namespace Client::Scripts::React::Serialization

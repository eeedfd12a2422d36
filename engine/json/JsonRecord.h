#pragma once

#include "engine/json/JsonError.h"

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::json {

// Records are mapped to JSON objects member by member. A record lists its members once, in a static
// JsonFields(), which may name private members:
//
//     struct LivesDataModel {
//         std::int32_t Lives = 5;
//         static constexpr auto JsonFields() { return std::tuple{Field{"Lives", &LivesDataModel::Lives}}; }
//     };
//
// Writing gives every listed member under its key, in the listed order. Reading overwrites the members whose
// key is present and leaves the others as they are, so the record's own defaults stand for missing keys;
// keys that no member lists are ignored. A derived record may list its base's fields first with
// std::tuple_cat(Base::JsonFields(), std::tuple{...}).
//
// Each member is read and written by its field's converter. ValueConverter, the default, uses the JSON
// library's conversions, and reads nested records in place. A member that needs another treatment gets a
// field with a converter of its own: a type with the same two static functions, which sees the value's whole
// token tree (its kind included) and may parse JSON text held in a string as a document of its own.
//
// An Ignored entry claims a key without reading or writing it: the key is then never taken for another
// member that differs from it only in letter case.

struct ValueConverter;

template <class Owner, class Member, class FieldConverter = ValueConverter>
struct Field {
    using Converter = FieldConverter;
    std::string_view Key;
    Member Owner::*Pointer;
};

template <class Owner, class Member>
Field(std::string_view, Member Owner::*) -> Field<Owner, Member>;

struct Ignored {
    std::string_view Key;
};

template <class T>
concept Record = requires {
    T::JsonFields();
};

namespace detail {

inline bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y)
            return false;
    }
    return true;
}

inline bool Contains(std::span<const std::string_view> keys, std::string_view key) {
    for (std::string_view claimed : keys)
        if (claimed == key)
            return true;
    return false;
}

// The keys of a record's fields, Ignored entries included.
template <class T>
std::span<const std::string_view> FieldKeys() {
    static const auto keys = std::apply(
        [](const auto&... fields) { return std::array<std::string_view, sizeof...(fields)>{fields.Key...}; },
        T::JsonFields());
    return keys;
}

// The offending value's JSON text for an error, cut short when long. Invalid UTF-8 is replaced.
template <class Json>
std::string ValueText(const Json& value) {
    constexpr std::size_t Longest = 80;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > Longest) {
        text.resize(Longest);
        text += "...";
    }
    return text;
}

}  // namespace detail

// The value stored under a key of an object, or the object's end. The one place keys are matched: exactly as
// written first, else the first member, in document order, whose key differs only in the letter case of
// ASCII letters ("lastupdate" finds "lastUpdate"), as the content documents' readers expect. A member whose
// key is exactly one of the claimed keys (another field's) is never taken in the second step.
template <class Json>
typename Json::const_iterator FindMember(const Json& object, std::string_view key,
                                         std::span<const std::string_view> claimed = {}) {
    auto exact = object.find(std::string(key));
    if (exact != object.end())
        return exact;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (detail::EqualsIgnoringAsciiCase(member.key(), key) && !detail::Contains(claimed, member.key()))
            return member;
    return object.end();
}

// The values of a JSON object as texts, for a record built by a constructor that takes the texts of its
// members (below). Arguments[name] finds the value as FindMember does and gives its text: a string as it
// is, a number or a boolean as its literal JSON text, JSON null or a missing key as absent. An object or an
// array cannot be given as text: JsonError, naming the key.
template <class Json>
class BasicTextArguments {
  public:
    explicit BasicTextArguments(const Json& object) : _object(object) {}

    std::optional<std::string> operator[](std::string_view name) const {
        _asked.emplace_back(name);
        auto found = FindMember(_object, name);
        if (found == _object.end() || found->is_null())
            return std::nullopt;
        if (found->is_string())
            return found->template get<std::string>();
        if (found->is_structured())
            throw JsonError("member \"" + found.key() + "\": expected a text, found " + found->type_name(),
                            found.key(), detail::ValueText(*found));
        return found->dump();
    }

    // Whether the constructor asked for the member under this key.
    bool Asked(std::string_view key) const {
        for (const std::string& name : _asked)
            if (name == key)
                return true;
        return false;
    }

  private:
    const Json& _object;
    mutable std::vector<std::string> _asked;
};

using TextArguments = BasicTextArguments<nlohmann::ordered_json>;

// A record that the reader builds through its constructor from TextArguments, rather than by filling a
// default-made one, names itself as JsonTextConstructor (so a derived record that does not is filled as
// usual). After the constructor, the fields whose keys it did not ask for are read through their converters.
template <class T>
concept TextConstructed = Record<T> && requires {
    typename T::JsonTextConstructor;
} && std::same_as<typename T::JsonTextConstructor, T> && std::constructible_from<T, const TextArguments&>;

template <class Json, Record T>
void WriteRecord(Json& out, const T& record);
template <class Json, Record T>
void ReadRecord(const Json& in, T& record);

struct ValueConverter {
    template <class Json, class T>
    static void Write(Json& out, const T& value) {
        out = value;
    }

    template <class Json, class T>
    static void Read(const Json& in, T& value) {
        if constexpr (Record<T>) {
            ReadRecord(in, value);
        } else {
            in.get_to(value);
        }
    }
};

namespace detail {

template <class Json, class R, class Owner, class Member, class Converter>
void WriteField(Json& out, const R& record, const Field<Owner, Member, Converter>& field) {
    Converter::Write(out[std::string(field.Key)], record.*field.Pointer);
}

template <class Json, class R>
void WriteField(Json&, const R&, const Ignored&) {}

template <class Json, class R, class Owner, class Member, class Converter>
void ReadField(const Json& in, R& record, const Field<Owner, Member, Converter>& field,
               std::span<const std::string_view> claimed) {
    auto found = FindMember(in, field.Key, claimed);
    if (found == in.end()) {
        return;
    }
    try {
        Converter::Read(*found, record.*field.Pointer);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what(), "", ValueText(*found)).InMember(field.Key);
    } catch (const JsonError& error) {
        throw error.WithValue(ValueText(*found)).InMember(field.Key);
    }
}

template <class Json, class R>
void ReadField(const Json&, R&, const Ignored&, std::span<const std::string_view>) {}

template <class Field>
std::string_view KeyOf(const Field& field) {
    return field.Key;
}

}  // namespace detail

template <class Json, Record T>
void WriteRecord(Json& out, const T& record) {
    out = Json::object();
    std::apply([&](const auto&... fields) { (detail::WriteField(out, record, fields), ...); },
               T::JsonFields());
}

// A JSON null leaves the record unchanged; any other value that is not an object is an error.
template <class Json, Record T>
void ReadRecord(const Json& in, T& record) {
    if (in.is_null()) {
        return;
    }
    if (!in.is_object()) {
        throw JsonError(std::string("expected an object, found ") + in.type_name(), "",
                        detail::ValueText(in));
    }
    const auto claimed = detail::FieldKeys<T>();
    if constexpr (TextConstructed<T>) {
        static_assert(std::same_as<Json, nlohmann::ordered_json>, "text-constructed records read documents");
        TextArguments arguments(in);
        T built(arguments);
        std::apply(
            [&](const auto&... fields) {
                ((arguments.Asked(detail::KeyOf(fields)) ? void()
                                                         : detail::ReadField(in, built, fields, claimed)),
                 ...);
            },
            T::JsonFields());
        record = std::move(built);
    } else {
        std::apply([&](const auto&... fields) { (detail::ReadField(in, record, fields, claimed), ...); },
                   T::JsonFields());
    }
}

}  // namespace engine::json

// Lets the JSON library convert records wherever they appear: inside lists, maps and other records; and
// optional values, written as null when absent and read as absent from null.
namespace nlohmann {

template <engine::json::Record T>
struct adl_serializer<T, void> {
    template <class Json>
    static void to_json(Json& out, const T& record) {
        engine::json::WriteRecord(out, record);
    }
    template <class Json>
    static void from_json(const Json& in, T& record) {
        engine::json::ReadRecord(in, record);
    }
};

template <class T>
struct adl_serializer<std::optional<T>, void> {
    template <class Json>
    static void to_json(Json& out, const std::optional<T>& value) {
        if (value)
            out = *value;
        else
            out = nullptr;
    }
    template <class Json>
    static void from_json(const Json& in, std::optional<T>& value) {
        if (in.is_null())
            value.reset();
        else
            value = in.template get<T>();
    }
};

}  // namespace nlohmann

#pragma once

#include "engine/json/JsonError.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>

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
// field with a converter of its own: a type with the same two static functions.

struct ValueConverter;

template <class Owner, class Member, class FieldConverter = ValueConverter>
struct Field {
    using Converter = FieldConverter;
    std::string_view Key;
    Member Owner::*Pointer;
};

template <class Owner, class Member>
Field(std::string_view, Member Owner::*) -> Field<Owner, Member>;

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

}  // namespace detail

// The value stored under a key of an object, or the object's end. The one place keys are matched: exactly as
// written first, else the first member, in document order, whose key differs only in the letter case of
// ASCII letters ("lastupdate" finds "lastUpdate"), as the content documents' readers expect.
template <class Json>
typename Json::const_iterator FindMember(const Json& object, std::string_view key) {
    auto exact = object.find(std::string(key));
    if (exact != object.end())
        return exact;
    for (auto member = object.begin(); member != object.end(); ++member)
        if (detail::EqualsIgnoringAsciiCase(member.key(), key))
            return member;
    return object.end();
}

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

template <class Json, class R, class Owner, class Member, class Converter>
void ReadField(const Json& in, R& record, const Field<Owner, Member, Converter>& field) {
    auto found = FindMember(in, field.Key);
    if (found == in.end()) {
        return;
    }
    try {
        Converter::Read(*found, record.*field.Pointer);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError("member \"" + std::string(field.Key) + "\": " + error.what());
    } catch (const JsonError& error) {
        throw JsonError("member \"" + std::string(field.Key) + "\": " + error.what());
    }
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
        throw JsonError(std::string("expected an object, found ") + in.type_name());
    }
    std::apply([&](const auto&... fields) { (detail::ReadField(in, record, fields), ...); }, T::JsonFields());
}

}  // namespace engine::json

// Lets the JSON library convert records wherever they appear: inside lists, maps and other records.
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

}  // namespace nlohmann

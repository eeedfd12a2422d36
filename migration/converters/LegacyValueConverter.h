#pragma once

#include <google/protobuf/generated_enum_reflection.h>
#include <google/protobuf/message.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "engine/json/Json.h"
#include "engine/json/MessageJson.h"
#include "engine/json/Scalars.h"

namespace Client::Scripts::React::Serialization {

using Json = engine::json::Document;
// A text member of the previous edition's records: absent where the document has none or null.
using Text = std::optional<std::string>;
// Maps keep the order of the JSON object's members.
template <class K, class V>
using Dictionary = Orvanta::Core::Tools::OrderedDictionary<K, V>;

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V>
struct IsDictionary<Dictionary<K, V>> : std::true_type {};

// The names of an enumeration of the migration's own, by value from 0, found by LegacyEnumNames(E{}).
template <class E>
concept NamedEnum = requires {
    LegacyEnumNames(E{});
};

template <class E>
E ReadEnum(const Json& in) {
    if (in.is_string()) {
        const std::string text(engine::json::detail::TrimBlanks(in.get_ref<const std::string&>()));
        if constexpr (NamedEnum<E>) {
            int index = 0;
            for (std::string_view name : LegacyEnumNames(E{})) {
                if (engine::json::detail::EqualsIgnoringAsciiCase(name, text))
                    return static_cast<E>(index);
                ++index;
            }
        } else if constexpr (google::protobuf::is_proto_enum<E>::value) {
            const auto* type = google::protobuf::GetEnumDescriptor<E>();
            for (int i = 0; i < type->value_count(); ++i)
                if (engine::json::detail::EqualsIgnoringAsciiCase(type->value(i)->name(), text))
                    return static_cast<E>(type->value(i)->number());
        }
    }
    return static_cast<E>(engine::json::ReadInteger<std::int32_t>(in));
}

template <class K>
K ReadKey(const std::string& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        return key;
    } else {
        return engine::json::ReadInteger<K>(Json(key));
    }
}

template <class K>
std::string WriteKey(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}

}  // namespace detail

// How the previous edition's serializer read and wrote a value with its default settings, for every member
// that names no converter of its own:
// - text: a string as it is, a number or boolean as its literal text; null is absent (or empty);
// - integers and flags also from text that spells them (a decimal integer; true or false in any letter case);
//   a number outside the member's range, null for a plain number or flag, or a value of any other kind fails;
// - enumerations from their numbers, or from their names in any letter case;
// - lists from arrays, maps from objects (integer keys from their decimal text), records member by member,
//   optional values absent from null, any JSON value kept as it is, messages by property name.
// Everything else throws engine::json::JsonError, which fails the read of the whole document.
struct LegacyValueConverter {
    template <class T>
    static void Read(const Json& in, T& value) {
        if constexpr (detail::IsOptional<T>::value) {
            if (in.is_null()) {
                value.reset();
            } else {
                typename T::value_type read{};
                Read(in, read);
                value = std::move(read);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = in.is_null() ? std::string() : engine::json::ReadText(in);
        } else if constexpr (std::is_same_v<T, bool>) {
            value = engine::json::ReadBoolean(in);
        } else if constexpr (std::is_integral_v<T>) {
            value = engine::json::ReadInteger<T>(in);
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(engine::json::ReadFloating(in));
        } else if constexpr (std::is_enum_v<T>) {
            value = detail::ReadEnum<T>(in);
        } else if constexpr (std::is_same_v<T, Json>) {
            value = in;
        } else if constexpr (engine::json::Record<T>) {
            engine::json::ReadRecord(in, value);
        } else if constexpr (detail::IsVector<T>::value) {
            ReadList(in, value);
        } else if constexpr (detail::IsDictionary<T>::value) {
            ReadDictionary(in, value);
        } else {
            static_assert(std::is_base_of_v<google::protobuf::Message, T>, "no legacy reading of this type");
            engine::json::MessageConverter::Read(in, value);
        }
    }

    template <class T>
    static void Write(Json& out, const T& value) {
        if constexpr (detail::IsOptional<T>::value) {
            if (value)
                Write(out, *value);
            else
                out = nullptr;
        } else if constexpr (std::is_enum_v<T>) {
            out = static_cast<std::int32_t>(value);
        } else if constexpr (engine::json::Record<T>) {
            engine::json::WriteRecord(out, value);
        } else if constexpr (detail::IsVector<T>::value) {
            out = Json::array();
            for (const auto& item : value)
                Write(out.emplace_back(), item);
        } else if constexpr (detail::IsDictionary<T>::value) {
            out = Json::object();
            for (const auto& [key, item] : value)
                Write(out[detail::WriteKey(key)], item);
        } else if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
            engine::json::MessageConverter::Write(out, value);
        } else {
            out = value;
        }
    }

  private:
    template <class T>
    static void ReadList(const Json& in, std::vector<T>& list) {
        if (in.is_null()) {
            list.clear();
            return;
        }
        if (!in.is_array())
            throw engine::json::JsonError(std::string("expected an array, found ") + in.type_name());
        std::vector<T> read;
        read.reserve(in.size());
        for (const Json& item : in) {
            T value{};
            Read(item, value);
            read.push_back(std::move(value));
        }
        list = std::move(read);
    }

    template <class K, class V>
    static void ReadDictionary(const Json& in, Dictionary<K, V>& dictionary) {
        if (in.is_null()) {
            dictionary.clear();
            return;
        }
        if (!in.is_object())
            throw engine::json::JsonError(std::string("expected an object, found ") + in.type_name());
        Dictionary<K, V> read;
        for (auto member = in.begin(); member != in.end(); ++member) {
            try {
                V item{};
                Read(member.value(), item);
                read.insert_or_assign(detail::ReadKey<K>(member.key()), std::move(item));
            } catch (const engine::json::JsonError& error) {
                throw error.WithValue(engine::json::detail::ValueText(member.value())).InMember(member.key());
            }
        }
        dictionary = std::move(read);
    }
};

// A field of a legacy record: read and written by LegacyValueConverter, or by the converter named first.
template <class Owner, class Member>
constexpr engine::json::Field<Owner, Member, LegacyValueConverter> LegacyField(std::string_view key,
                                                                               Member Owner::*member) {
    return {key, member};
}
template <class Converter, class Owner, class Member>
constexpr engine::json::Field<Owner, Member, Converter> LegacyField(std::string_view key,
                                                                    Member Owner::*member) {
    return {key, member};
}

}  // namespace Client::Scripts::React::Serialization

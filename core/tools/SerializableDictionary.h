#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tools/OrderedDictionary.h"
#include "engine/json/JsonError.h"
#include "engine/json/JsonRecord.h"

// Dictionaries for configuration data. A configuration file stores a table as two parallel arrays, keys and
// values at matching positions, because that is the form its editor and its loader keep; at run time the
// table is an ordinary dictionary that enumerates in insertion order. The concrete tables (string to
// enumeration, language to fonts, ...) derive from these with their own key and value types.
namespace Orvanta::SerializableDictionary {

// A holder for a value that the stored form can only keep inside an object, such as a list.
template <class T>
struct Storage {
    T data{};

    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"data", &Storage::data}}; }
};

namespace detail {

// Reads the array under a key; nothing when the key is absent or null.
template <class T, class Json>
std::optional<std::vector<T>> ReadArray(const Json& in, std::string_view key) {
    auto found = engine::json::FindMember(in, key);
    if (found == in.end() || found->is_null())
        return std::nullopt;
    try {
        return found->template get<std::vector<T>>();
    } catch (const nlohmann::json::exception& error) {
        throw engine::json::JsonError("member \"" + std::string(key) + "\": " + error.what());
    } catch (const engine::json::JsonError& error) {
        throw engine::json::JsonError("member \"" + std::string(key) + "\": " + error.what());
    }
}

template <class Json>
void ExpectObject(const Json& in) {
    if (!in.is_object())
        throw engine::json::JsonError(std::string("expected an object, found ") + in.type_name());
}

}  // namespace detail

// A dictionary with its stored form in m_keys and m_values. OnBeforeSerialize fills the arrays from the
// pairs; OnAfterDeserialize rebuilds the pairs from them and drops them. The JSON form is {"m_keys": [...],
// "m_values": [...]}: writing takes the pairs as OnBeforeSerialize would, reading sets the arrays and runs
// OnAfterDeserialize.
//
// TValueStorage is the value itself, or a Storage<TValue>-like holder with a default constructor and a `data`
// member.
template <class TKey, class TValue, class TValueStorage>
class SerializableDictionaryBase : public Core::Tools::OrderedDictionary<TKey, TValue> {
    static_assert(std::same_as<TValue, TValueStorage> || (std::default_initializable<TValueStorage> &&
                                                          requires(TValueStorage holder) {
                                                              { holder.data } -> std::convertible_to<TValue>;
                                                          }),
                  "TValueStorage is the value type or a holder of it in a member `data`");

  public:
    using Dictionary = Core::Tools::OrderedDictionary<TKey, TValue>;

    std::optional<std::vector<TKey>> m_keys;
    std::optional<std::vector<TValueStorage>> m_values;

    SerializableDictionaryBase() = default;
    // A copy of every pair of another dictionary of any kind.
    template <class Map>
    requires(!std::derived_from<Map, SerializableDictionaryBase>) explicit SerializableDictionaryBase(
        const Map& other) {
        this->reserve(other.size());
        for (const auto& [key, value] : other)
            (*this)[key] = value;
    }

    // Replaces the content by every pair of another dictionary.
    template <class Map>
    void CopyFrom(const Map& dictionary) {
        this->clear();
        for (const auto& [key, value] : dictionary)
            (*this)[key] = value;
    }

    void OnBeforeSerialize() {
        std::vector<TKey> keys;
        std::vector<TValueStorage> values;
        StoredArrays(keys, values);
        m_keys = std::move(keys);
        m_values = std::move(values);
    }

    // Nothing happens unless both arrays are present with the same length; a repeated key keeps its last
    // value.
    void OnAfterDeserialize() {
        if (!m_keys || !m_values || m_keys->size() != m_values->size())
            return;
        this->clear();
        for (std::size_t k = 0; k < m_keys->size(); ++k)
            (*this)[(*m_keys)[k]] = GetValue(*m_values, k);
        m_keys.reset();
        m_values.reset();
    }

    template <class Json>
    void WriteJson(Json& out) const {
        std::vector<TKey> keys;
        std::vector<TValueStorage> values;
        StoredArrays(keys, values);
        out = Json::object();
        out["m_keys"] = std::move(keys);
        out["m_values"] = std::move(values);
    }

    template <class Json>
    void ReadJson(const Json& in) {
        detail::ExpectObject(in);
        m_keys = detail::ReadArray<TKey>(in, "m_keys");
        m_values = detail::ReadArray<TValueStorage>(in, "m_values");
        OnAfterDeserialize();
    }

  private:
    void StoredArrays(std::vector<TKey>& keys, std::vector<TValueStorage>& values) const {
        keys.reserve(this->size());
        values.resize(this->size());
        std::size_t k = 0;
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            SetValue(values, k++, value);
        }
    }

    static void SetValue(std::vector<TValueStorage>& storage, std::size_t i, const TValue& value) {
        if constexpr (std::same_as<TValue, TValueStorage>) {
            storage[i] = value;
        } else {
            TValueStorage holder;
            holder.data = value;
            storage[i] = std::move(holder);
        }
    }

    static TValue GetValue(const std::vector<TValueStorage>& storage, std::size_t i) {
        if constexpr (std::same_as<TValue, TValueStorage>) {
            return storage[i];
        } else {
            return storage[i].data;
        }
    }
};

// The dictionary the concrete tables derive from: values stored as themselves, or through a holder such as
// Storage<std::vector<Font>> for values the stored form keeps only inside an object.
template <class TKey, class TValue, class TValueStorage = TValue>
class SerializableDictionary : public SerializableDictionaryBase<TKey, TValue, TValueStorage> {
  public:
    using SerializableDictionaryBase<TKey, TValue, TValueStorage>::SerializableDictionaryBase;
};

// A simpler form kept in two lists, keyData and valueData. Reading pairs the lists position by position up to
// the shorter one's length; surplus elements are ignored. Its JSON form is {"keyData": [...], "valueData":
// [...]}.
template <class TKey, class TValue>
class EngineSerializedDictionary : public Core::Tools::OrderedDictionary<TKey, TValue> {
  public:
    template <class Json>
    void WriteJson(Json& out) const {
        std::vector<TKey> keys;
        std::vector<TValue> values;
        keys.reserve(this->size());
        values.reserve(this->size());
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
        out = Json::object();
        out["keyData"] = std::move(keys);
        out["valueData"] = std::move(values);
    }

    template <class Json>
    void ReadJson(const Json& in) {
        detail::ExpectObject(in);
        keyData = detail::ReadArray<TKey>(in, "keyData").value_or(std::vector<TKey>{});
        valueData = detail::ReadArray<TValue>(in, "valueData").value_or(std::vector<TValue>{});
        OnAfterDeserialize();
    }

  private:
    void OnAfterDeserialize() {
        this->clear();
        for (std::size_t k = 0; k < keyData.size() && k < valueData.size(); ++k)
            (*this)[keyData[k]] = valueData[k];
    }

    std::vector<TKey> keyData;
    std::vector<TValue> valueData;
};

// The dictionaries above, and every table derived from them, in JSON.
template <class T>
concept JsonDictionary = requires(const T& written, T& read, nlohmann::ordered_json& out,
                                  const nlohmann::ordered_json& in) {
    written.WriteJson(out);
    read.ReadJson(in);
};

}  // namespace Orvanta::SerializableDictionary

namespace nlohmann {

template <Orvanta::SerializableDictionary::JsonDictionary T>
struct adl_serializer<T, void> {
    template <class Json>
    static void to_json(Json& out, const T& dictionary) {
        dictionary.WriteJson(out);
    }
    template <class Json>
    static void from_json(const Json& in, T& dictionary) {
        dictionary.ReadJson(in);
    }
};

}  // namespace nlohmann

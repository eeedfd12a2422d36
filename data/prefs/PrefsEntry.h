#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/prefs/PlayerPrefs.h"

namespace Orvanta::Core::Tools::Extensions {

// How a preference value of type T is kept in the engine's preferences store: which kind of entry holds it
// and how it converts both ways. Read gives defaultValue when the store holds no such entry. Neither
// flushes the store.
template <class T>
struct PrefsEntry;

template <>
struct PrefsEntry<std::int32_t> {
    static std::int32_t Read(std::string_view key, std::int32_t defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue);
    }
    static void Write(std::string_view key, std::int32_t value) { engine::PlayerPrefs::SetInt(key, value); }
};

template <>
struct PrefsEntry<float> {
    static float Read(std::string_view key, float defaultValue) {
        return engine::PlayerPrefs::GetFloat(key, defaultValue);
    }
    static void Write(std::string_view key, float value) { engine::PlayerPrefs::SetFloat(key, value); }
};

template <>
struct PrefsEntry<std::string> {
    static std::string Read(std::string_view key, const std::string& defaultValue) {
        return engine::PlayerPrefs::GetString(key, defaultValue);
    }
    static void Write(std::string_view key, const std::string& value) {
        engine::PlayerPrefs::SetString(key, value);
    }
};

// A flag is the integer 1 or 0; only a stored 1 reads as true.
template <>
struct PrefsEntry<bool> {
    static bool Read(std::string_view key, bool defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void Write(std::string_view key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
};

// An enumeration is the integer value of its member. A stored number is taken back as it is, whether or not
// it names a member, so the enumeration should have a fixed underlying type.
template <class T>
requires std::is_enum_v<T>
struct PrefsEntry<T> {
    static T Read(std::string_view key, T defaultValue) {
        const std::int32_t stored = engine::PlayerPrefs::GetInt(key, static_cast<std::int32_t>(defaultValue));
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(stored));
    }
    static void Write(std::string_view key, T value) {
        engine::PlayerPrefs::SetInt(key, static_cast<std::int32_t>(value));
    }
};

}  // namespace Orvanta::Core::Tools::Extensions

#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Orvanta::RemoteConfig {

// One remotely configurable setting: its key and its built-in default, an integer, a float, a boolean or a
// text. Reads give the remote value where the remote service holds one; this build has no remote service, so
// every read gives the default.
class RemoteConfigValue {
  public:
    using Value = std::variant<std::monostate, std::int32_t, float, bool, std::string>;

    RemoteConfigValue(Value defaultValue, std::string key);

    const Value& DefaultValue() const { return _defaultValue; }
    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }

    // The value read as the kind of the default; another kind of default throws engine::InvalidOperationError.
    // With isDefault the default is read even where a remote value exists.
    std::int32_t GetInt(bool isDefault = false) const;
    float GetFloat(bool isDefault = false) const;
    std::string GetString(bool isDefault = false) const;
    // An integer default reads as true only for 1, so switches may be declared as 0 and 1.
    bool GetBool(bool isDefault = false) const;

  private:
    template <class T>
    const T& DefaultAs(const char* kind) const;

    Value _defaultValue;
    std::string _key;
};

}  // namespace Orvanta::RemoteConfig

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Orvanta::RemoteConfig {

// One remotely configurable setting: its key, its built-in default (an integer, a float, a boolean or a
// text) and the getters through which the remote-configuration platform delivers the remote value. Each read
// decides between the remote value and the default.
class RemoteConfigValue {
  public:
    using Value = std::variant<std::monostate, std::int32_t, float, bool, std::string>;

    // canBeEmpty lets an empty remote text count as a value; a key whose default text is empty may always be
    // empty.
    RemoteConfigValue(Value defaultValue, std::string key, bool canBeEmpty = false);

    const Value& DefaultValue() const { return _defaultValue; }
    const std::string& Key() const { return _key; }
    bool CanBeEmpty() const { return _canBeEmpty; }
    void SetKey(std::string key) { _key = std::move(key); }

    // The platform's getters of the remote value; each gives nothing where the service holds no such value.
    void InitializeNative(std::function<std::optional<std::int32_t>()> intGetter,
                          std::function<std::optional<float>()> floatGetter,
                          std::function<std::optional<std::string>()> stringGetter,
                          std::function<std::optional<bool>()> boolGetter);

    // The remote value unless isDefault is set or there is none, else the default read as that kind; a
    // default of another kind throws engine::InvalidOperationError. An empty remote text counts only where
    // the key may be empty.
    std::int32_t GetInt(bool isDefault = false) const;
    float GetFloat(bool isDefault = false) const;
    std::string GetString(bool isDefault = false) const;
    // With an integer default: whether the integer read is 1, so switches may be declared as 0 and 1.
    bool GetBool(bool isDefault = false) const;

  private:
    template <class T>
    const T& DefaultAs(const char* kind) const;

    Value _defaultValue;
    std::string _key;
    bool _canBeEmpty;
    std::function<std::optional<std::int32_t>()> _intGetter;
    std::function<std::optional<float>()> _floatGetter;
    std::function<std::optional<std::string>()> _stringGetter;
    std::function<std::optional<bool>()> _boolGetter;
};

}  // namespace Orvanta::RemoteConfig

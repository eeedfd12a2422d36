#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/remoteconfig/IRemoteConfigValue.h"

namespace Orvanta::RemoteConfig {

// One remotely configurable setting: its key, its built-in default (an integer, a float, a boolean or a
// text), an optional validator and the getters through which the remote-configuration platform delivers the
// remote value. Each read decides between the remote value and the default: a remote value that is missing,
// empty where that is not allowed, or rejected by the validator gives the default.
class RemoteConfigValue : public IRemoteConfigValue, public IRemoteNativeWrapper {
  public:
    using Value = RemoteDefaultValue;
    // Judges the remote value, which it reads through the raw reads (GetRemoteLong and the like).
    using Validation = std::function<bool(const RemoteConfigValue&)>;

    // The remote text that stands for no value.
    static constexpr std::string_view kUndefinedString = "UNDEFINE_STRING_REMOTE_VALUE";

    // canBeEmpty lets an empty remote text count as a value; a key whose default text is empty may always be
    // empty.
    RemoteConfigValue(Value defaultValue, std::string key)
        : RemoteConfigValue(std::move(defaultValue), std::move(key), Validation(), false) {}
    // Exactly a bool, so that a validator lambda never passes for the flag.
    template <std::same_as<bool> Flag>
    RemoteConfigValue(Value defaultValue, std::string key, Flag canBeEmpty)
        : RemoteConfigValue(std::move(defaultValue), std::move(key), Validation(), canBeEmpty) {}
    RemoteConfigValue(Value defaultValue, std::string key, Validation customValidation,
                      bool canBeEmpty = false);

    const Value& DefaultValue() const override { return _defaultValue; }
    const std::string& Key() const { return _key; }
    // An empty remote text counts as a value: the default is a text, and empty or flagged so.
    bool CanBeEmpty() const { return _canBeEmpty; }
    void SetKey(std::string key) { _key = std::move(key); }
    // The platform's getters are attached.
    bool IsSetNative() const { return _isSetNative; }

    // The platform's getters of the remote value; each gives nothing where the service holds no such value.
    void InitializeNative(std::function<std::optional<std::int32_t>()> intGetter,
                          std::function<std::optional<float>()> floatGetter,
                          std::function<std::optional<std::string>()> stringGetter,
                          std::function<std::optional<bool>()> boolGetter);

    // The checked remote value unless isDefault is set, else the default read as that kind; a default of
    // another kind throws engine::InvalidOperationError.
    std::int32_t GetInt(bool isDefault = false) const override;
    float GetFloat(bool isDefault = false) const override;
    std::string GetString(bool isDefault = false) const override;
    // With an integer default: whether the integer read is 1, so switches may be declared as 0 and 1.
    bool GetBool(bool isDefault = false) const;

    // The typed read of the default's kind gives the remote value: the service holds one that reads as that
    // kind, is not empty where that is not allowed and passes the validator.
    bool IsRemoteInForce() const;

    // The remote value as it is, without validation; the default where there is none.
    double GetRemoteDouble() const override;
    std::int64_t GetRemoteLong() const override;
    // kUndefinedString counts as no value.
    std::string GetRemoteString() const override;
    bool GetRemoteBool() const;

  private:
    template <class T>
    const T& DefaultAs(const char* kind) const;
    // The getter's value unless the default is asked for, none is attached or it gives none.
    template <class T>
    static std::optional<T> Remote(const std::function<std::optional<T>()>& getter, bool isDefault);
    std::optional<std::string> RemoteText(bool isDefault) const;
    // The remote text when the string read takes it.
    std::optional<std::string> AcceptedText(bool isDefault) const;
    bool Accepts() const { return !_customValidation || _customValidation(*this); }

    Value _defaultValue;
    std::string _key;
    bool _isSetNative = false;
    std::function<std::optional<std::int32_t>()> _intGetter;
    std::function<std::optional<float>()> _floatGetter;
    std::function<std::optional<std::string>()> _stringGetter;
    std::function<std::optional<bool>()> _boolGetter;
    bool _canBeEmpty;
    Validation _customValidation;
};

}  // namespace Orvanta::RemoteConfig

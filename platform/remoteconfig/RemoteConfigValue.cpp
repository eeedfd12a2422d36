/*
 * Resolves every read from two sources, the attached getters and the built-in default. The checked
 * reads fetch the default first, so a default of the wrong kind throws before a getter runs, and
 * then let the validator judge what the getter gave. The validator receives this same object and
 * reads it back through the raw reads, so the raw reads must never call Accepts, or validation
 * would recurse without end. Until InitializeNative is called, the reads have only the default to
 * give.
 */
#include "platform/remoteconfig/RemoteConfigValue.h"

#include <utility>

#include "engine/errors/Errors.h"

namespace Orvanta::RemoteConfig {

RemoteConfigValue::RemoteConfigValue(Value defaultValue, std::string key, Validation customValidation,
                                     bool canBeEmpty)
    : _defaultValue(std::move(defaultValue)),
      _key(std::move(key)),
      _customValidation(std::move(customValidation)) {
    // Looks at the member, because the parameter has already been moved from. An integer default
    // leaves the pointer null, so the flag ends up false even when the caller passed true.
    const std::string* text = std::get_if<std::string>(&_defaultValue);
    _canBeEmpty = text && (canBeEmpty || text->empty());
}

void RemoteConfigValue::InitializeNative(std::function<std::optional<std::int32_t>()> intGetter,
                                         std::function<std::optional<float>()> floatGetter,
                                         std::function<std::optional<std::string>()> stringGetter,
                                         std::function<std::optional<bool>()> boolGetter) {
    _intGetter = std::move(intGetter);
    _floatGetter = std::move(floatGetter);
    _stringGetter = std::move(stringGetter);
    _boolGetter = std::move(boolGetter);
    _isSetNative = true;
}

// The reference points into _defaultValue, so it lasts only as long as this object keeps that
// default.
template <class T>
const T& RemoteConfigValue::DefaultAs(const char* kind) const {
    if (const T* value = std::get_if<T>(&_defaultValue))
        return *value;
    throw engine::InvalidOperationError("The remote value " + _key + " has no " + kind + " default.");
}

template <class T>
std::optional<T> RemoteConfigValue::Remote(const std::function<std::optional<T>()>& getter, bool isDefault) {
    // Testing the getter matters because calling an empty std::function throws
    // std::bad_function_call.
    if (isDefault || !getter)
        return std::nullopt;
    return getter();
}

std::optional<std::string> RemoteConfigValue::RemoteText(bool isDefault) const {
    std::optional<std::string> text = Remote(_stringGetter, isDefault);
    if (text && *text == kUndefinedString)
        return std::nullopt;
    return text;
}

// A default of another kind fails the read whether or not a remote value is there.
std::optional<std::string> RemoteConfigValue::AcceptedText(bool isDefault) const {
    std::optional<std::string> remote = RemoteText(isDefault);
    // The validator comes last, so it runs only when there is a remote text to judge. With the
    // default "a" and no permission to be empty, a remote "" is dropped here without consulting
    // it.
    if (remote && (!remote->empty() || _canBeEmpty) && Accepts())
        return remote;
    return std::nullopt;
}

bool RemoteConfigValue::IsRemoteInForce() const {
    if (std::holds_alternative<std::int32_t>(_defaultValue))
        return Remote(_intGetter, false) && Accepts();
    if (std::holds_alternative<float>(_defaultValue))
        return Remote(_floatGetter, false) && Accepts();
    // The optional is tested for presence, not for its content, so a remote false still counts as
    // in force.
    if (std::holds_alternative<bool>(_defaultValue))
        return Remote(_boolGetter, false) && Accepts();
    return std::holds_alternative<std::string>(_defaultValue) && AcceptedText(false);
}

std::int32_t RemoteConfigValue::GetInt(bool isDefault) const {
    const std::int32_t fallback = DefaultAs<std::int32_t>("integer");
    std::optional<std::int32_t> remote = Remote(_intGetter, isDefault);
    return remote && Accepts() ? *remote : fallback;
}

float RemoteConfigValue::GetFloat(bool isDefault) const {
    const float fallback = DefaultAs<float>("float");
    std::optional<float> remote = Remote(_floatGetter, isDefault);
    return remote && Accepts() ? *remote : fallback;
}

std::string RemoteConfigValue::GetString(bool isDefault) const {
    const std::string& fallback = DefaultAs<std::string>("text");
    std::optional<std::string> remote = AcceptedText(isDefault);
    return remote ? *remote : fallback;
}

bool RemoteConfigValue::GetBool(bool isDefault) const {
    // The boolean getter is not consulted here. A remote 2 over a default of 1 reads as false,
    // unless the validator rejects the 2, in which case the default makes it true.
    if (std::holds_alternative<std::int32_t>(_defaultValue))
        return GetInt(isDefault) == 1;
    const bool fallback = DefaultAs<bool>("boolean");
    std::optional<bool> remote = Remote(_boolGetter, isDefault);
    return remote && Accepts() ? *remote : fallback;
}

double RemoteConfigValue::GetRemoteDouble() const {
    std::optional<float> remote = Remote(_floatGetter, false);
    // Passing true keeps the fallback away from the getter and the validator. It still throws when
    // the default is not a float, whereas a remote number is returned whatever kind the default
    // has.
    return remote ? static_cast<double>(*remote) : GetFloat(true);
}

std::int64_t RemoteConfigValue::GetRemoteLong() const {
    std::optional<std::int32_t> remote = Remote(_intGetter, false);
    return remote ? *remote : GetInt(true);
}

std::string RemoteConfigValue::GetRemoteString() const {
    std::optional<std::string> remote = RemoteText(false);
    return remote ? *remote : GetString(true);
}

bool RemoteConfigValue::GetRemoteBool() const {
    std::optional<bool> remote = Remote(_boolGetter, false);
    return remote ? *remote : GetBool(true);
}

}  // namespace Orvanta::RemoteConfig

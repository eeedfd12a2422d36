#include "platform/remoteconfig/RemoteConfigValue.h"

#include <utility>

#include "engine/errors/Errors.h"

namespace Orvanta::RemoteConfig {
namespace {

// The getter's value unless the default is asked for or there is none.
template <class T>
std::optional<T> Remote(const std::function<std::optional<T>()>& getter, bool isDefault) {
    if (isDefault || !getter)
        return std::nullopt;
    return getter();
}

}  // namespace

RemoteConfigValue::RemoteConfigValue(Value defaultValue, std::string key, bool canBeEmpty)
    : _defaultValue(std::move(defaultValue)), _key(std::move(key)), _canBeEmpty(canBeEmpty) {}

void RemoteConfigValue::InitializeNative(std::function<std::optional<std::int32_t>()> intGetter,
                                         std::function<std::optional<float>()> floatGetter,
                                         std::function<std::optional<std::string>()> stringGetter,
                                         std::function<std::optional<bool>()> boolGetter) {
    _intGetter = std::move(intGetter);
    _floatGetter = std::move(floatGetter);
    _stringGetter = std::move(stringGetter);
    _boolGetter = std::move(boolGetter);
}

template <class T>
const T& RemoteConfigValue::DefaultAs(const char* kind) const {
    if (const T* value = std::get_if<T>(&_defaultValue))
        return *value;
    throw engine::InvalidOperationError("The remote value " + _key + " has no " + kind + " default.");
}

std::int32_t RemoteConfigValue::GetInt(bool isDefault) const {
    return Remote(_intGetter, isDefault).value_or(DefaultAs<std::int32_t>("integer"));
}

float RemoteConfigValue::GetFloat(bool isDefault) const {
    return Remote(_floatGetter, isDefault).value_or(DefaultAs<float>("float"));
}

std::string RemoteConfigValue::GetString(bool isDefault) const {
    const std::string& fallback = DefaultAs<std::string>("text");
    std::optional<std::string> remote = Remote(_stringGetter, isDefault);
    return remote && (!remote->empty() || _canBeEmpty || fallback.empty()) ? *remote : fallback;
}

bool RemoteConfigValue::GetBool(bool isDefault) const {
    if (std::holds_alternative<std::int32_t>(_defaultValue))
        return GetInt(isDefault) == 1;
    return Remote(_boolGetter, isDefault).value_or(DefaultAs<bool>("boolean"));
}

}  // namespace Orvanta::RemoteConfig

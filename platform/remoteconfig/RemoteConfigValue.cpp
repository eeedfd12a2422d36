#include "platform/remoteconfig/RemoteConfigValue.h"

#include <utility>

#include "engine/errors/Errors.h"

namespace Orvanta::RemoteConfig {

RemoteConfigValue::RemoteConfigValue(Value defaultValue, std::string key)
    : _defaultValue(std::move(defaultValue)), _key(std::move(key)) {}

template <class T>
const T& RemoteConfigValue::DefaultAs(const char* kind) const {
    if (const T* value = std::get_if<T>(&_defaultValue))
        return *value;
    throw engine::InvalidOperationError("The remote value " + _key + " has no " + kind + " default.");
}

std::int32_t RemoteConfigValue::GetInt(bool isDefault) const {
    return DefaultAs<std::int32_t>("integer");
}

float RemoteConfigValue::GetFloat(bool isDefault) const {
    return DefaultAs<float>("float");
}

std::string RemoteConfigValue::GetString(bool isDefault) const {
    return DefaultAs<std::string>("text");
}

bool RemoteConfigValue::GetBool(bool isDefault) const {
    if (std::holds_alternative<std::int32_t>(_defaultValue))
        return GetInt(isDefault) == 1;
    return DefaultAs<bool>("boolean");
}

}  // namespace Orvanta::RemoteConfig

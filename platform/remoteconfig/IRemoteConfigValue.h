#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Orvanta::RemoteConfig {

// A built-in default: a 32-bit integer, a 32-bit float, a boolean or a text; none for a value without one.
using RemoteDefaultValue = std::variant<std::monostate, std::int32_t, float, bool, std::string>;

// A registered setting as its readers see it: the built-in default and the typed reads, which give the
// remote value unless isDefault is set.
class IRemoteConfigValue {
  public:
    virtual ~IRemoteConfigValue() = default;
    virtual const RemoteDefaultValue& DefaultValue() const = 0;
    virtual std::int32_t GetInt(bool isDefault) const = 0;
    virtual float GetFloat(bool isDefault) const = 0;
    virtual std::string GetString(bool isDefault) const = 0;
};

// The raw remote value, unchecked, with the default where the service holds none: what validators read.
class IRemoteNativeWrapper {
  public:
    virtual ~IRemoteNativeWrapper() = default;
    virtual double GetRemoteDouble() const = 0;
    virtual std::int64_t GetRemoteLong() const = 0;
    virtual std::string GetRemoteString() const = 0;
};

}  // namespace Orvanta::RemoteConfig

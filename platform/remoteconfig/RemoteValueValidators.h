#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/remoteconfig/IRemoteConfigValue.h"
#include "platform/remoteconfig/RemoteJson.h"

namespace Orvanta::RemoteConfig {

// The checks that default tables attach to their values. Each reads the raw remote value (the default where
// the service holds none): the integer as GetRemoteLong, the number as GetRemoteDouble, the text as
// GetRemoteString. None throws.
class RemoteValueValidators {
  public:
    static bool IsGreaterOrEqualThen(const IRemoteNativeWrapper& value, std::int32_t checkValue);
    static bool IsGreaterOrEqualThen(const IRemoteNativeWrapper& value, float checkValue);
    static bool IsGreaterThen(const IRemoteNativeWrapper& value, std::int32_t checkValue);
    static bool IsGreaterThen(const IRemoteNativeWrapper& value, float checkValue);
    // from <= value < to.
    static bool IsRange(const IRemoteNativeWrapper& value, std::int32_t from, std::int32_t to);
    static bool IsRange(const IRemoteNativeWrapper& value, float from, float to);

    // The text reads as a T.
    template <class T>
    static bool IsValidJson(const IRemoteNativeWrapper& value) {
        return ReadJsonClass<T>(value.GetRemoteString()).has_value();
    }

    // The text splits into at least two pieces at the separator (or at any of the separators).
    static bool IsSplitedBy(const IRemoteNativeWrapper& value, char split);
    static bool IsSplitedBy(const IRemoteNativeWrapper& value, std::initializer_list<char> split);
    // The text splits into at least minCount pieces, empty pieces counted: a text without a separator is one
    // piece, so a minimum of 0 or 1 always passes.
    static bool IsSplitedByWithMinCount(const IRemoteNativeWrapper& value, std::int32_t minCount, char split);
    static bool IsSplitedByWithMinCount(const IRemoteNativeWrapper& value, std::int32_t minCount,
                                        std::initializer_list<char> split);
};

}  // namespace Orvanta::RemoteConfig

#pragma once

#include <concepts>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace Orvanta::RemoteConfig {

// An enumeration of remote keys declares, beside itself, the function that gives a member's name:
// std::string_view RemoteKeyName(MyKey key).
template <class TKey>
concept RemoteKey = std::is_enum_v<TKey> && requires(TKey key) {
    { RemoteKeyName(key) } -> std::convertible_to<std::string_view>;
};

// The remote key text of each member of an enumeration, made once per member and kept for the process: the
// same string object answers every read of a member. Main thread only.
template <RemoteKey TKey>
class RemoteConfigKeyCache {
  public:
    static const std::string& Get(TKey key) {
        auto& keys = Keys();
        auto found = keys.find(key);
        if (found == keys.end())
            found = keys.emplace(key, std::string(RemoteKeyName(key))).first;
        return found->second;
    }

  private:
    static std::map<TKey, std::string>& Keys() {
        static std::map<TKey, std::string> keys;
        return keys;
    }
};

}  // namespace Orvanta::RemoteConfig

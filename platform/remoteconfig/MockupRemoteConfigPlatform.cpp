/*
 * Feeds each value its own default in place of a remote one. Initialize passes through all the
 * stages in one call, in the order the Firebase platform reaches them, and the getters look the
 * default up again at each read.
 */
#include "platform/remoteconfig/MockupRemoteConfigPlatform.h"

#include <memory>
#include <optional>
#include <variant>

namespace Orvanta::RemoteConfig {
namespace {

// The value's default when it is a T.
template <class T>
std::optional<T> DefaultOf(const std::weak_ptr<RemoteConfigValue>& owner) {
    auto value = owner.lock();
    // get_if gives null when the variant holds another type: an integer default has no float to
    // offer.
    const T* found = value ? std::get_if<T>(&value->DefaultValue()) : nullptr;
    return found ? std::optional<T>(*found) : std::nullopt;
}

}  // namespace

void MockupRemoteConfigPlatform::Initialize() {
    SetIsInitialized(true);
    SetSettedDefaultValues(true);
    SetSettedCacheValues(true);
    SetFetchedAndActivated(true);
}

void MockupRemoteConfigPlatform::FetchRemote() {
    SetFetchedAndActivated(true);
}

void MockupRemoteConfigPlatform::ConnectNativeRemoteGetters(const RemoteDefaults& defaults) {
    for (const auto& [key, value] : defaults) {
        std::weak_ptr<RemoteConfigValue> owner = value;
        value->InitializeNative(
            [owner] { return DefaultOf<std::int32_t>(owner); }, [owner] { return DefaultOf<float>(owner); },
            [owner] { return DefaultOf<std::string>(owner); }, [owner] { return DefaultOf<bool>(owner); });
    }
}

}  // namespace Orvanta::RemoteConfig

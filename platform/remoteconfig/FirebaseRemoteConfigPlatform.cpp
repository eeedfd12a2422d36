#include "platform/remoteconfig/FirebaseRemoteConfigPlatform.h"

#include <memory>
#include <optional>
#include <string>

#include "platform/firebase/FirebaseManager.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/FirebaseRemoteConfig.h"

namespace Orvanta::RemoteConfig {
namespace {

using sdks::firebase::FirebaseRemoteConfig;

// The active value of the key when it came from the service.
std::optional<sdks::firebase::ConfigValue> RemoteValue(const std::string& key) {
    sdks::firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue(key);
    if (value.Source() != sdks::firebase::ValueSource::Remote)
        return std::nullopt;
    return value;
}

}  // namespace

void FirebaseRemoteConfigPlatform::ConnectNativeRemoteGetters(const RemoteDefaults& defaults) {
    for (const auto& [key, value] : defaults) {
        std::weak_ptr<RemoteConfigValue> owner = value;
        auto remote = [owner] {
            auto value = owner.lock();
            return value ? RemoteValue(value->Key()) : std::nullopt;
        };
        value->InitializeNative(
            [remote]() -> std::optional<std::int32_t> {
                auto value = remote();
                auto number = value ? value->LongValue() : std::nullopt;
                if (!number)
                    return std::nullopt;
                return static_cast<std::int32_t>(*number);
            },
            [remote]() -> std::optional<float> {
                auto value = remote();
                auto number = value ? value->DoubleValue() : std::nullopt;
                if (!number)
                    return std::nullopt;
                return static_cast<float>(*number);
            },
            [remote]() -> std::optional<std::string> {
                auto value = remote();
                if (!value)
                    return std::nullopt;
                return value->StringValue();
            },
            [remote]() -> std::optional<bool> {
                auto value = remote();
                return value ? value->BooleanValue() : std::nullopt;
            });
    }
}

void FirebaseRemoteConfigPlatform::WhenFirebaseInitialized(std::function<void()> initialize) {
    using FirebaseManagers::FirebaseManager;
    if (FirebaseManager::IsInitialized()) {
        initialize();
        return;
    }
    auto handler = std::make_shared<engine::HandlerId>();
    *handler = FirebaseManager::OnInitialized().Add([handler, initialize = std::move(initialize)] {
        auto run = initialize;  // removing the handler lets go of this closure
        FirebaseManager::OnInitialized().Remove(*handler);
        run();
    });
}

engine::Task<bool> FirebaseRemoteConfigPlatform::FetchAndActivateAsync() {
    FirebaseRemoteConfig& config = FirebaseRemoteConfig::DefaultInstance();
    try {
        co_await config.FetchAsync(engine::TimeSpan());
    } catch (const sdks::SdkError&) {
        // A failed fetch shows in the last fetch status.
    }
    if (config.Info().LastFetchStatus != sdks::firebase::FetchStatus::Success)
        co_return false;
    try {
        co_await config.ActivateAsync();
    } catch (const sdks::SdkError&) {
        // The activation has ended all the same; the values in force are the service's active ones.
    }
    co_return true;
}

}  // namespace Orvanta::RemoteConfig

/*
 * Drives Firebase Remote Config through asynchronous fetches and activations, and turns its active
 * set into typed reads. Initialize leads, at once or through the client's event, to
 * InitializeInner, which sets the status flags, deals with cached values and then starts the
 * fetch. The stored first-fetch flag links one run to the next: OnActivatedComplete sets it, and a
 * later InitializeInner reads it to decide whether there is a cache to activate. The getters ask
 * the service at every read, so an activation copies no values.
 */
#include "platform/remoteconfig/FirebaseRemoteConfigPlatform.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "platform/firebase/FirebaseManager.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/FirebaseRemoteConfig.h"

namespace Orvanta::RemoteConfig {
namespace {

using FirebaseManagers::FirebaseManager;
using sdks::firebase::FetchStatus;
using sdks::firebase::FirebaseRemoteConfig;

// The active value of the key when it came from the service.
std::optional<sdks::firebase::ConfigValue> RemoteValue(const std::string& key) {
    sdks::firebase::ConfigValue value = FirebaseRemoteConfig::DefaultInstance().GetValue(key);
    // Firebase also answers a key it does not hold, with a value of another source; letting that
    // through would hide the built-in default.
    if (value.Source() != sdks::firebase::ValueSource::Remote)
        return std::nullopt;
    return value;
}

// Ends the activation whatever its outcome: a failed one leaves the service's active values in force.
engine::Task<> Activate() {
    try {
        co_await FirebaseRemoteConfig::DefaultInstance().ActivateAsync();
    } catch (const sdks::SdkError& error) {
        engine::Log::Warning(std::string("[RemoteConfigManager] Activation failed: ") + error.what());
    }
}

}  // namespace

void FirebaseRemoteConfigPlatform::Initialize() {
    if (FirebaseManager::IsInitialized()) {
        InitializeInner();
        return;
    }
    // The lambda needs its own handler id to unsubscribe, but Add returns the id only after taking
    // the lambda; the shared holder is filled in between.
    auto handler = std::make_shared<engine::HandlerId>();
    *handler = FirebaseManager::OnInitialized().Add([this, handler] {
        FirebaseManager::OnInitialized().Remove(*handler);
        InitializeInner();
    });
}

void FirebaseRemoteConfigPlatform::InitializeInner() {
    // Two calls made before the client is up leave two handlers; the second one ends here and
    // starts no second fetch.
    if (IsInitialized())
        return;
    SetIsInitialized(true);
    SetSettedDefaultValues(true);
    if (_firstFetch.Value())
        ActivateCachedValues().Forget();
    else
        CallCacheActivate(false);
    FetchRemote();
}

engine::Task<> FirebaseRemoteConfigPlatform::ActivateCachedValues() {
    // Activate swallows an SdkError, so the cache counts as settled even when its activation
    // failed.
    co_await Activate();
    SetSettedCacheValues(true);
}

void FirebaseRemoteConfigPlatform::FetchRemote() {
    // Cleared before the fetch starts, so the flag reads false while it runs and a later success
    // is a fresh change.
    ResetFetchedAndActivated();
    FetchAndActivate().Forget();
}

engine::Task<> FirebaseRemoteConfigPlatform::FetchAndActivate() {
    FirebaseRemoteConfig& config = FirebaseRemoteConfig::DefaultInstance();
    try {
        co_await config.FetchAsync(engine::TimeSpan());
    } catch (const sdks::SdkError&) {
        // The outcome is read from the last fetch status.
    }
    switch (config.Info().LastFetchStatus) {
        case FetchStatus::Success:
            // Activation comes before the completion event, so listeners that read inside it
            // already get the new values.
            co_await Activate();
            OnActivatedComplete();
            break;
        case FetchStatus::Failure:
            SetFetchedAndActivated(false);
            break;
        case FetchStatus::Pending:
            break;
    }
}

void FirebaseRemoteConfigPlatform::OnActivatedComplete() {
    try {
        SetFetchedAndActivated(true);
    } catch (const std::exception& error) {
        // A listener's fault must not keep the device from counting its first fetch.
        engine::Log::Exception(error, "[RemoteConfigManager] A listener of the completed fetch failed");
    }
    if (!_firstFetch.Value())
        _firstFetch.Set(true);
}

// A number outside the 32-bit range, or one that has no finite float, does not read as its kind.
void FirebaseRemoteConfigPlatform::ConnectNativeRemoteGetters(const RemoteDefaults& defaults) {
    for (const auto& [key, value] : defaults) {
        // The getters are stored in the value itself; a shared pointer here would form a cycle and
        // keep it alive for good.
        std::weak_ptr<RemoteConfigValue> owner = value;
        auto remote = [owner] {
            auto value = owner.lock();
            return value ? RemoteValue(value->Key()) : std::nullopt;
        };
        value->InitializeNative(
            [remote]() -> std::optional<std::int32_t> {
                auto value = remote();
                auto number = value ? value->LongValue() : std::nullopt;
                // 99999999999 exceeds 2147483647, so it gives nothing instead of a truncated
                // number.
                if (!number || !std::in_range<std::int32_t>(*number))
                    return std::nullopt;
                return static_cast<std::int32_t>(*number);
            },
            [remote]() -> std::optional<float> {
                auto value = remote();
                auto number = value ? value->DoubleValue() : std::nullopt;
                // 1e39 is finite as a double but infinite as a float, hence the check after the
                // conversion.
                if (!number || !std::isfinite(static_cast<float>(*number)))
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

}  // namespace Orvanta::RemoteConfig

/*
 * Runs the dependency check as a coroutine that starts a new one through Initialize until the
 * status is Available. The first completed check, good or bad, goes through InitializeFirebase,
 * which raises onInitialized and starts analytics, the install date and the installation requests;
 * later checks find isInitialized set and skip it. With the results Missing, NeedsUpdate,
 * Available, onInitialized follows the first check and onFullReady the third, after two waits of 3
 * seconds.
 */
#include "platform/firebase/FirebaseManager.h"

#include <string>

#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "engine/time/DateTime.h"
#include "platform/firebase/FirebaseInstallations.h"
#include "sdks/firebase/FirebaseAnalytics.h"
#include "sdks/firebase/FirebaseApp.h"

namespace Orvanta::FirebaseManagers {
namespace {

using Core::Tools::Extensions::PlayerPrefsExtensions;
using sdks::firebase::DependencyStatus;

constexpr float kRetrySeconds = 3;
constexpr const char* kInstallDateProperty = "custom_install_date";
constexpr const char* kInstallDateSetKey = "custom_install_date_set";

struct ManagerState {
    bool isInitialized = false;
    bool isFullReady = false;
    engine::Event<> onInitialized;
    engine::Event<> onFullReady;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

// Once per installation, at the first start with a network connection: the Unix seconds of that moment.
// Offline the property is "0" and the next start tries again.
void SetInstallDate() {
    if (FirebaseManager::IsCustomInstallDateSet())
        return;
    if (!Core::Tools::NetworkConnectionChecker::IsConnected()) {
        sdks::firebase::FirebaseAnalytics::SetUserProperty(kInstallDateProperty, "0");
        return;
    }
    sdks::firebase::FirebaseAnalytics::SetUserProperty(
        kInstallDateProperty, std::to_string(engine::DateTime::UtcNow().ToUnixTimeSeconds()));
    // Stored only after the property has been sent, and not on the offline path, so a start
    // without a network leaves the next one free to send the date.
    PlayerPrefsExtensions::SetBool(kInstallDateSetKey, true);
}

void InitializeFirebase() {
    ManagerState& state = State();
    if (state.isInitialized)
        return;
    // Set before the event, so a handler already sees IsInitialized as true. Handlers run ahead of
    // the calls below, when the identifier and token have not yet been asked for.
    state.isInitialized = true;
    state.onInitialized.Invoke();
    sdks::firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    SetInstallDate();
    FirebaseInstallations::Initialize();
}

engine::Task<> CheckDependencies() {
    DependencyStatus status = co_await sdks::firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    InitializeFirebase();
    ManagerState& state = State();
    if (status == DependencyStatus::Available) {
        // Initialize may be called more than once, and two checks can then both succeed; the flag
        // keeps the event to one.
        if (!state.isFullReady) {
            state.isFullReady = true;
            state.onFullReady.Invoke();
        }
        co_return;
    }
    engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       sdks::firebase::ToString(status));
    co_await engine::DelaySeconds(kRetrySeconds);
    FirebaseManager::Initialize();
}

}  // namespace

void FirebaseManager::Initialize() {
    sdks::firebase::FirebaseApp::SetLogLevel(sdks::firebase::FirebaseLogLevel::Error);
    CheckDependencies().Forget();
}

bool FirebaseManager::IsInitialized() {
    return State().isInitialized;
}

bool FirebaseManager::IsFullReady() {
    return State().isFullReady;
}

bool FirebaseManager::IsCustomInstallDateSet() {
    return PlayerPrefsExtensions::GetBool(kInstallDateSetKey);
}

engine::Event<>& FirebaseManager::OnInitialized() {
    return State().onInitialized;
}

engine::Event<>& FirebaseManager::OnFullReady() {
    return State().onFullReady;
}

}  // namespace Orvanta::FirebaseManagers

#include "platform/firebase/FirebaseManager.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/tasks/Await.h"
#include "sdks/firebase/FirebaseApp.h"

namespace Orvanta::FirebaseManagers {
namespace {

using sdks::firebase::DependencyStatus;

constexpr float kRetrySeconds = 3;

struct ManagerState {
    bool isInitialized = false;
    bool isFullReady = false;
    engine::Event<> onInitialized;
    engine::Event<> onFullReady;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

engine::Task<> CheckDependencies() {
    DependencyStatus status = co_await sdks::firebase::FirebaseApp::CheckAndFixDependenciesAsync();
    ManagerState& state = State();
    if (!state.isInitialized) {
        state.isInitialized = true;
        state.onInitialized.Invoke();
    }
    if (status == DependencyStatus::Available) {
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

engine::Event<>& FirebaseManager::OnInitialized() {
    return State().onInitialized;
}

engine::Event<>& FirebaseManager::OnFullReady() {
    return State().onFullReady;
}

}  // namespace Orvanta::FirebaseManagers

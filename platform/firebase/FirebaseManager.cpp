#include "platform/firebase/FirebaseManager.h"

#include "engine/loop/App.h"

namespace Orvanta::FirebaseManagers {
namespace {

struct ManagerState {
    bool isInitialized = false;
    bool isFullReady = false;
    engine::Event<> onInitialized;
    engine::Event<> onFullReady;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

}  // namespace

void FirebaseManager::Initialize() {
    ManagerState& state = State();
    if (!state.isInitialized) {
        state.isInitialized = true;
        state.onInitialized.Invoke();
    }
    if (!state.isFullReady) {
        state.isFullReady = true;
        state.onFullReady.Invoke();
    }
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

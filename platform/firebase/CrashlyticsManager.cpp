#include "platform/firebase/CrashlyticsManager.h"

#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/firebase/Crashlytics.h"

namespace Orvanta::Crashlytics {
namespace {

struct ManagerState {
    bool isInitialized = false;
    std::string defaultAdjustV5UserId;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

void SetDefaultUserId() {
    sdks::adjust::Adjust::GetAdid([](const std::string& id) {
        engine::RunOnMainThread([id] {
            State().defaultAdjustV5UserId = id;
            if (!id.empty())
                sdks::firebase::Crashlytics::SetUserId(id);
        });
    });
}

}  // namespace

void CrashlyticsManager::Initialize(bool defaultUserId) {
    State().isInitialized = true;
    if (defaultUserId)
        SetDefaultUserId();
}

bool CrashlyticsManager::IsInitialized() {
    return State().isInitialized;
}

std::string CrashlyticsManager::GetDefaultUserId() {
    const std::string& id = State().defaultAdjustV5UserId;
    return id.empty() ? "empty_user" : id;
}

}  // namespace Orvanta::Crashlytics

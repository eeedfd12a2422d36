#include "platform/firebase/CrashlyticsManager.h"

#include "engine/loop/App.h"

namespace Orvanta::Crashlytics {
namespace {

struct ManagerState {
    bool isInitialized = false;
};

}  // namespace

void CrashlyticsManager::Initialize(bool defaultUserId) {
    engine::App::Current().Local<ManagerState>().isInitialized = true;
}

bool CrashlyticsManager::IsInitialized() {
    return engine::App::Current().Local<ManagerState>().isInitialized;
}

}  // namespace Orvanta::Crashlytics

#include "platform/firebase/CrashlyticsManager.h"

#include <optional>

#include "core/tools/NonFatalErrors.h"
#include "engine/loop/App.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/Crashlytics.h"

namespace Orvanta::Crashlytics {
namespace {

class CrashlyticsReporter final : public Core::Tools::INonFatalErrorReporter {
  public:
    void LogException(const std::exception& error) override { CrashlyticsManager::LogException(error); }
};

struct ManagerState {
    bool isInitialized = false;
    std::string defaultAdjustV5UserId;
    CrashlyticsReporter reporter;
    // Installed by Initialize; the previous reporter comes back when the App ends.
    std::optional<Core::Tools::ScopedNonFatalErrorReporter> installed;
};

ManagerState& State() {
    return engine::App::Current().Local<ManagerState>();
}

void SetDefaultUserId() {
    sdks::adjust::Adjust::GetAdid([](const std::string& id) {
        engine::RunOnMainThread([id] {
            State().defaultAdjustV5UserId = id;
            if (!id.empty())
                CrashlyticsManager::SetUserId(id);
        });
    });
}

}  // namespace

void CrashlyticsManager::Initialize(bool defaultUserId) {
    ManagerState& state = State();
    state.isInitialized = true;
    if (!state.installed)
        state.installed.emplace(state.reporter);
    if (defaultUserId)
        SetDefaultUserId();
}

bool CrashlyticsManager::IsInitialized() {
    return State().isInitialized;
}

void CrashlyticsManager::LogException(const std::exception& error) {
    try {
        sdks::firebase::Crashlytics::LogException(error);
    } catch (const sdks::SdkError&) {
        // A report that the library cannot take is lost; the program goes on.
    }
}

void CrashlyticsManager::SetUserId(std::string_view id) {
    try {
        sdks::firebase::Crashlytics::SetUserId(id);
    } catch (const sdks::SdkError&) {
        // Reports stay untagged.
    }
}

std::string CrashlyticsManager::GetDefaultUserId() {
    const std::string& id = State().defaultAdjustV5UserId;
    return id.empty() ? "empty_user" : id;
}

}  // namespace Orvanta::Crashlytics

#include "sdks/firebase/Crashlytics.h"

#include <string>

#include "engine/loop/App.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/CrashlyticsControl.h"
#include "sdks/firebase/FirebaseApp.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Crashlytics";

void ThrowIfFailing(const std::optional<std::string>& failure) {
    if (failure)
        throw SdkError("Crashlytics: " + *failure);
}

}  // namespace

CrashlyticsControl& CrashlyticsControl::Current() {
    return engine::App::Current().Local<CrashlyticsControl>();
}

void Crashlytics::LogException(const std::exception& error) {
    auto& control = CrashlyticsControl::Current();
    ThrowIfFailing(control._failure);
    control._reports.emplace_back(error.what());
    LogFirebase(FirebaseLogLevel::Warning, kService, std::string("non-fatal report: ") + error.what());
}

void Crashlytics::SetUserId(std::string_view id) {
    auto& control = CrashlyticsControl::Current();
    ThrowIfFailing(control._failure);
    control._userId = std::string(id);
    LogFirebase(FirebaseLogLevel::Info, kService, "user id " + std::string(id));
}

}  // namespace sdks::firebase

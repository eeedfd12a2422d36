#include "sdks/firebase/FirebaseApp.h"

#include <string>

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/firebase/FirebaseAppControl.h"

namespace sdks::firebase {

const char* ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::NeedsUpdate:
            return "NeedsUpdate";
        case DependencyStatus::OtherCause:
            return "OtherCause";
    }
    return "OtherCause";
}

FirebaseAppControl& FirebaseAppControl::Current() {
    return engine::App::Current().Local<FirebaseAppControl>();
}

void FirebaseApp::SetLogLevel(FirebaseLogLevel level) {
    FirebaseAppControl::Current()._logLevel = level;
}

engine::Task<DependencyStatus> FirebaseApp::CheckAndFixDependenciesAsync() {
    Answer<DependencyStatus> answer = FirebaseAppControl::Current().DependencyCheck().Next();
    co_await Arrival(answer.timing);
    DependencyStatus status = answer.failure.value_or(DependencyStatus::Available);
    LogFirebase(status == DependencyStatus::Available ? FirebaseLogLevel::Info : FirebaseLogLevel::Warning,
                "App", std::string("dependency check: ") + ToString(status));
    co_return status;
}

void LogFirebase(FirebaseLogLevel level, std::string_view service, std::string_view message) {
    if (level < FirebaseAppControl::Current().LogLevel())
        return;
    std::string sdk = "Firebase ";
    sdk.append(service);
    LogStandIn(sdk, message,
               level >= FirebaseLogLevel::Error     ? engine::LogLevel::Error
               : level == FirebaseLogLevel::Warning ? engine::LogLevel::Warning
                                                    : engine::LogLevel::Info);
}

}  // namespace sdks::firebase

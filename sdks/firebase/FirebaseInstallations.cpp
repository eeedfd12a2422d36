#include "sdks/firebase/FirebaseInstallations.h"

#include "engine/loop/App.h"
#include "sdks/common/RandomId.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/FirebaseApp.h"
#include "sdks/firebase/InstallationsControl.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Installations";

engine::Task<> Answered(AnswerScript<>& script, const char* request) {
    Answer<> answer = script.Next();
    co_await Arrival(answer.timing);
    if (answer.Failed())
        throw SdkError(std::string("Installations ") + request + " failed: " + *answer.failure);
}

}  // namespace

InstallationsControl& InstallationsControl::Current() {
    return engine::App::Current().Local<InstallationsControl>();
}

FirebaseInstallations& FirebaseInstallations::DefaultInstance() {
    return engine::App::Current().Local<FirebaseInstallations>();
}

engine::Task<std::string> FirebaseInstallations::GetIdAsync() {
    auto& control = InstallationsControl::Current();
    co_await Answered(control._getId, "id request");
    if (control._scriptedId)
        co_return *control._scriptedId;
    if (!control._madeUpId) {
        control._madeUpId = RandomHexId(22);
        LogFirebase(FirebaseLogLevel::Info, kService, "new installation " + *control._madeUpId);
    }
    co_return *control._madeUpId;
}

engine::Task<std::string> FirebaseInstallations::GetTokenAsync(bool forceRefresh) {
    auto& control = InstallationsControl::Current();
    co_await Answered(control._getToken, "token request");
    if (control._scriptedToken)
        co_return *control._scriptedToken;
    if (forceRefresh || !control._madeUpToken) {
        control._madeUpToken = RandomHexId(64);
        LogFirebase(FirebaseLogLevel::Info, kService, "new token issued");
    }
    co_return *control._madeUpToken;
}

engine::Task<> FirebaseInstallations::DeleteAsync() {
    auto& control = InstallationsControl::Current();
    co_await Answered(control._delete, "deletion");
    control._madeUpId.reset();
    control._madeUpToken.reset();
    ++control._deletions;
    LogFirebase(FirebaseLogLevel::Info, kService, "installation deleted");
}

}  // namespace sdks::firebase

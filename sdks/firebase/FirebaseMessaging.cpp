#include "sdks/firebase/FirebaseMessaging.h"

#include "engine/loop/App.h"
#include "sdks/common/RandomId.h"
#include "sdks/common/SdkError.h"
#include "sdks/firebase/FirebaseApp.h"
#include "sdks/firebase/MessagingControl.h"

namespace sdks::firebase {
namespace {

constexpr const char* kService = "Messaging";

}  // namespace

MessagingControl& MessagingControl::Current() {
    return engine::App::Current().Local<MessagingControl>();
}

const std::string& MessagingControl::Token() {
    if (!_token)
        _token = RandomHexId(64);
    return *_token;
}

void MessagingControl::ReceiveToken(std::string token, Timing timing) {
    _token = token;
    Deliver(timing, [&event = _tokenReceived, token = std::move(token)] { event.Invoke(token); });
}

void FirebaseMessaging::SetTokenRegistrationOnStartEnabled(bool enabled) {
    auto& control = MessagingControl::Current();
    bool starts = enabled && !control._registrationOnStart;
    control._registrationOnStart = enabled;
    if (!starts)
        return;
    Answer<> answer = control._registration.Next();
    if (answer.Failed()) {
        LogFirebase(FirebaseLogLevel::Warning, kService, "token registration failed: " + *answer.failure);
        return;
    }
    LogFirebase(FirebaseLogLevel::Info, kService, "registering for a push token");
    Deliver(answer.timing,
            [&event = control._tokenReceived, token = control.Token()] { event.Invoke(token); });
}

engine::Task<std::string> FirebaseMessaging::GetTokenAsync() {
    auto& control = MessagingControl::Current();
    Answer<> answer = control._getToken.Next();
    co_await Arrival(answer.timing);
    if (answer.Failed())
        throw SdkError("Push token request failed: " + *answer.failure);
    co_return control.Token();
}

engine::Event<const std::string&>& FirebaseMessaging::TokenReceived() {
    return MessagingControl::Current()._tokenReceived;
}

}  // namespace sdks::firebase

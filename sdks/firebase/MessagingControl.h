#pragma once

#include <optional>
#include <string>

#include "engine/event/Event.h"
#include "sdks/common/AnswerScript.h"

namespace sdks::firebase {

// The test control of the messaging stand-in, one per App.
class MessagingControl {
  public:
    static MessagingControl& Current();

    // When the registration that switching it on starts delivers the token; a failure delivers none.
    AnswerScript<>& Registration() { return _registration; }
    AnswerScript<>& GetToken() { return _getToken; }
    // The token answered from now on.
    void SetToken(std::string token) { _token = std::move(token); }
    bool RegistrationOnStartEnabled() const { return _registrationOnStart; }
    // Raises TokenReceived with a new token as the timing says, as when the service renews the token.
    void ReceiveToken(std::string token, Timing timing = Timing::AtOnce());

  private:
    friend class FirebaseMessaging;

    const std::string& Token();

    AnswerScript<> _registration;
    AnswerScript<> _getToken;
    std::optional<std::string> _token;
    bool _registrationOnStart = false;
    engine::Event<const std::string&> _tokenReceived;
};

}  // namespace sdks::firebase

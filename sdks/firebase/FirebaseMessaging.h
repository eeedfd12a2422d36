#pragma once

#include <string>

#include "engine/event/Event.h"
#include "engine/tasks/Task.h"

namespace sdks::firebase {

// Firebase Cloud Messaging: the device's push token. On the desktop the token is made up on first need.
// Main thread only, except that TokenReceived may be raised on another thread (when the control scripts the
// registration so), as the real service raises it.
class FirebaseMessaging {
  public:
    // Whether the device registers for a push token when messaging starts. Switching it on starts that
    // registration, which delivers the token through TokenReceived.
    static void SetTokenRegistrationOnStartEnabled(bool enabled);
    // The current token; faults with SdkError when the control makes the request fail.
    static engine::Task<std::string> GetTokenAsync();
    static engine::Event<const std::string&>& TokenReceived();
};

}  // namespace sdks::firebase

#pragma once

#include <functional>
#include <string>

namespace Orvanta::FirebaseManagers {

// This installation's Firebase identifier and authentication token, asked for once the Firebase client is
// up. A request that fails or answers nothing leaves "empty_firebase_user" or "empty_firebase_token". The
// identifier is logged; the token stays in memory and is never logged. The state belongs to the current
// App. Main thread only.
class FirebaseInstallations {
  public:
    static constexpr const char* kEmptyUser = "empty_firebase_user";
    static constexpr const char* kEmptyToken = "empty_firebase_token";

    // Empty until the request has answered.
    static const std::string& FirebaseUserId();
    static const std::string& FirebaseToken();

    // Asks for the identifier and a fresh token.
    static void Initialize();
    // Deletes the installation, logs "[FirebaseInstallations] DeleteData status: <task status>", then calls
    // endCallback when given.
    static void DeleteData(std::function<void()> endCallback = {});
};

}  // namespace Orvanta::FirebaseManagers

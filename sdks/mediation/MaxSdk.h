#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/event/Event.h"

namespace sdks::mediation {

// The mediation SDK's consent calls. On the desktop the SDK is initialised, the user is outside the
// consent-flow geographies and has set no consent; the consent-management form writes a line to the log and
// completes at once. Main thread only.
class MaxSdk {
  public:
    enum class UserGeography { Unknown, Gdpr, Other };

    struct SdkConfiguration {
        UserGeography ConsentFlowUserGeography = UserGeography::Unknown;
    };

    // What went wrong in the consent-management form.
    struct CmpError {
        int Code = 0;
        std::string Message;
    };

    static bool IsInitialized();
    // Raised once the SDK has initialised.
    static engine::Event<>& OnSdkInitializedEvent();
    static SdkConfiguration GetSdkConfiguration();
    // Whether the user's consent was set.
    static bool IsUserConsentSet();
    // Shows the consent-management form to a user who already answered it; the callback gets its error.
    static void ShowCmpForExistingUser(std::function<void(std::optional<CmpError>)> onCompleted);
};

}  // namespace sdks::mediation

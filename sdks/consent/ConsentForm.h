#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sdks/consent/ConsentInformation.h"

namespace sdks::consent {

// The user-messaging platform's consent form. On the desktop showing a form writes a line to the log and the
// user agrees, which stores the control's TC string and makes the status Obtained.
class ConsentForm {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;

    // Loads the form; fails (error code 1) when no form is available. The callback comes at the next frame
    // by default.
    static void Load(LoadCallback onLoaded);
    // Shows the privacy options form, where the user may change the choices.
    static void ShowPrivacyOptionsForm(FormErrorCallback onDismissed);

    // Shows the form; the callback comes when the user dismisses it.
    void Show(FormErrorCallback onDismissed);
};

}  // namespace sdks::consent

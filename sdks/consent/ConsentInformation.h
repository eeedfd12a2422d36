#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sdks::consent {

// The user-messaging platform's consent status, as its numbers.
enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

// What went wrong with a consent request or form.
struct FormError {
    int ErrorCode = 0;
    std::string Message;

    bool operator==(const FormError&) const = default;
};

// Called once with no error on success.
using FormErrorCallback = std::function<void(std::optional<FormError>)>;

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

// The user-messaging platform's consent information. On the desktop the user is outside any consent region
// unless the control says otherwise. A consent the user gave is kept in the App's data folder
// ("consent.json"), together with the TC string the form stored, which the TCF plug-in reads.
//
// The callbacks of Update, of a shown form and of the privacy options form arrive on another thread by
// default, as they do on the device; the receiver hands them to the main thread.
class ConsentInformation {
  public:
    // Asks whether consent is required here; the status and the form's availability change when it answers.
    static void Update(const ConsentRequestParameters& parameters, FormErrorCallback onComplete);
    // Unknown before the first answered update, unless a consent was kept from an earlier run.
    static sdks::consent::ConsentStatus ConsentStatus();
    // A form can be loaded: an update answered and consent is required.
    static bool IsConsentFormAvailable();
};

}  // namespace sdks::consent

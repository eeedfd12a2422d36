/*
 * Answers consent queries from the App's ConsentControl, reading its fields under its mutex.
 */
#include "sdks/consent/ConsentInformation.h"

#include <utility>

#include "sdks/common/StandInLog.h"
#include "sdks/consent/ConsentControl.h"

namespace sdks::consent {

void ConsentInformation::Update(const ConsentRequestParameters& parameters, FormErrorCallback onComplete) {
    auto& control = ConsentControl::Current();
    {
        // The lock ends with this block because an answer given at once runs ApplyUpdate inside
        // this call, which locks the same mutex. The request is recorded even if it then fails.
        std::lock_guard lock(control._mutex);
        control._lastRequest = parameters;
    }
    Answer<FormError> answer = control._update.Next();
    LogStandIn("Consent", "consent information requested");
    Deliver(answer.timing, [&control, answer, onComplete = std::move(onComplete)] {
        // A failure leaves status and availability alone. On success they change before the
        // callback, which can then read the new values.
        if (!answer.Failed())
            control.ApplyUpdate();
        onComplete(answer.failure);
    });
}

sdks::consent::ConsentStatus ConsentInformation::ConsentStatus() {
    auto& control = ConsentControl::Current();
    std::lock_guard lock(control._mutex);
    return control._status;
}

bool ConsentInformation::IsConsentFormAvailable() {
    auto& control = ConsentControl::Current();
    std::lock_guard lock(control._mutex);
    // Once an update has succeeded, a later failed one does not take the form away.
    return control._updated && control._required;
}

}  // namespace sdks::consent

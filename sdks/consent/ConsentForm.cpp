/*
 * Forwards form calls to the App's ConsentControl, which holds the scripts, counters and state;
 * the form object itself has none. Showing a form does not check whether one is available: only
 * loading does.
 */
#include "sdks/consent/ConsentForm.h"

#include <utility>

#include "sdks/consent/ConsentControl.h"

namespace sdks::consent {
namespace {

constexpr int kNoFormAvailable = 1;

}  // namespace

void ConsentForm::Load(LoadCallback onLoaded) {
    auto& control = ConsentControl::Current();
    Answer<FormError> answer = control._load.Next();
    // Availability is judged at the call, not when the answer arrives. The scripted answer is used
    // up either way and still sets the timing, and a scripted failure takes precedence over this
    // one.
    if (!answer.Failed() && !ConsentInformation::IsConsentFormAvailable())
        answer.failure = FormError{kNoFormAvailable, "No consent form is available."};
    Deliver(answer.timing, [answer, onLoaded = std::move(onLoaded)] {
        if (answer.Failed())
            onLoaded(nullptr, answer.failure);
        else
            onLoaded(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(FormErrorCallback onDismissed) {
    auto& control = ConsentControl::Current();
    control.PresentForm(control._show, control._formsShown, "the consent form", std::move(onDismissed));
}

void ConsentForm::ShowPrivacyOptionsForm(FormErrorCallback onDismissed) {
    auto& control = ConsentControl::Current();
    control.PresentForm(control._privacyOptions, control._privacyFormsShown, "the privacy options form",
                        std::move(onDismissed));
}

}  // namespace sdks::consent

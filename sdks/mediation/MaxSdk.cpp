/*
 * Answers the consent calls from the current App's control, so whatever a test sets there is what
 * the next call returns. Nothing is cached here.
 */
#include "sdks/mediation/MaxSdk.h"

#include "engine/loop/App.h"
#include "sdks/common/StandInLog.h"
#include "sdks/mediation/MaxSdkControl.h"

namespace sdks::mediation {

MaxSdkControl& MaxSdkControl::Current() {
    return engine::App::Current().Local<MaxSdkControl>();
}

void MaxSdkControl::FinishInitializing() {
    // The flag is set before the event is raised, so a handler that asks IsInitialized already
    // gets true.
    _initialized = true;
    _initializedEvent.Invoke();
}

bool MaxSdk::IsInitialized() {
    return MaxSdkControl::Current()._initialized;
}

engine::Event<>& MaxSdk::OnSdkInitializedEvent() {
    return MaxSdkControl::Current()._initializedEvent;
}

MaxSdk::SdkConfiguration MaxSdk::GetSdkConfiguration() {
    return SdkConfiguration{MaxSdkControl::Current()._geography};
}

bool MaxSdk::IsUserConsentSet() {
    return MaxSdkControl::Current()._userConsentSet;
}

void MaxSdk::ShowCmpForExistingUser(std::function<void(std::optional<CmpError>)> onCompleted) {
    ++MaxSdkControl::Current()._cmpFormsShown;
    LogStandIn("MAX", "showing the consent-management form to an existing user");
    // The callback runs inside this call, with nullopt for no error. Without one the form is still
    // counted and logged.
    if (onCompleted)
        onCompleted(std::nullopt);
}

}  // namespace sdks::mediation

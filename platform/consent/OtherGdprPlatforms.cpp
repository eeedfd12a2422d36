/*
 * Holds back the gate's answer until the mediation SDK has initialised, with at most one handler
 * pending.
 */
#include "platform/consent/OtherGdprPlatforms.h"

#include <utility>

#include "sdks/mediation/MaxSdk.h"

namespace Orvanta::Legal {

using sdks::mediation::MaxSdk;

ApplovinGdprPlatform::~ApplovinGdprPlatform() {
    // The handler captures this, so it must not outlive the gate.
    if (_initializedHandler)
        MaxSdk::OnSdkInitializedEvent().Remove(_initializedHandler);
}

void ApplovinGdprPlatform::RequestToCheckShouldShowGDPR(std::function<void(bool)> result) {
    if (MaxSdk::IsInitialized()) {
        Answer(result);
        return;
    }
    // A new request replaces a pending one, whose callback is then not called.
    if (_initializedHandler)
        MaxSdk::OnSdkInitializedEvent().Remove(_initializedHandler);
    _initializedHandler = MaxSdk::OnSdkInitializedEvent().Add([this, result] {
        MaxSdk::OnSdkInitializedEvent().Remove(std::exchange(_initializedHandler, 0));
        Answer(result);
    });
}

void ApplovinGdprPlatform::Answer(const std::function<void(bool)>& result) {
    // Stored before answering, because the answer can lead straight to a read of IsGDPRAccepted.
    SetIsGDPRAccepted(MaxSdk::IsUserConsentSet());
    result(false);
}

}  // namespace Orvanta::Legal

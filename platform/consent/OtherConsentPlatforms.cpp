/*
 * Answers consent requests either through the mediation SDK or with fixed replies; results go
 * through Report, so an empty callback is accepted.
 */
#include "platform/consent/OtherConsentPlatforms.h"

#include "sdks/mediation/MaxSdk.h"

namespace Orvanta::Legal {
namespace {

void Report(const std::function<void(bool)>& callback, bool value) {
    if (callback)
        callback(value);
}

}  // namespace

bool ApplovinConsentPlatform::IsConsentRegion() {
    using sdks::mediation::MaxSdk;
    return MaxSdk::GetSdkConfiguration().ConsentFlowUserGeography == MaxSdk::UserGeography::Gdpr;
}

void ApplovinConsentPlatform::ShowConsent(std::function<void(bool)> onSuccess) {
    Report(onSuccess, false);
}

void ApplovinConsentPlatform::ShowConsentFromSettings(std::function<void(bool)> onSuccess) {
    // Outside the GDPR geography the caller is answered before this returns.
    if (!IsConsentRegion()) {
        Report(onSuccess, false);
        return;
    }
    // The error argument is ignored, so true means that the form flow ended, not that the user
    // consented.
    sdks::mediation::MaxSdk::ShowCmpForExistingUser(
        [onSuccess](std::optional<sdks::mediation::MaxSdk::CmpError>) { Report(onSuccess, true); });
}

void MockupConsentPlatform::ShowConsent(std::function<void(bool)> onSuccess) {
    Report(onSuccess, true);
}

void MockupConsentPlatform::ShowConsentFromSettings(std::function<void(bool)> onSuccess) {
    Report(onSuccess, true);
}

}  // namespace Orvanta::Legal

#include "screens/settings/ConsentSettings.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/tasks/MainThreadQueue.h"
#include "sdks/consent/ConsentForm.h"
#include "sdks/consent/ConsentInformation.h"

namespace Client::Scripts::Game {

bool ConsentSettings::IsConsentRegion() const {
    const auto status = sdks::consent::ConsentInformation::ConsentStatus();
    return status == sdks::consent::ConsentStatus::Required ||
           status == sdks::consent::ConsentStatus::Obtained;
}

void ConsentSettings::ShowConsentFromSettings(std::function<void()> onSuccess) {
    // The platform answers on its own thread.
    sdks::consent::ConsentForm::ShowPrivacyOptionsForm([onSuccess = std::move(onSuccess)](
                                                           std::optional<sdks::consent::FormError> error) {
        engine::RunOnMainThread([onSuccess, error] {
            if (error)
                engine::Log::Error("[ConsentSettings] The privacy options form failed: " + error->Message);
            else if (onSuccess)
                onSuccess();
        });
    });
}

}  // namespace Client::Scripts::Game

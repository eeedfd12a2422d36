/*
 * Passes the settings' consent requests to OrvantaLegal and narrows its yes-or-no answer to an
 * action run on yes.
 */
#include "screens/settings/ConsentSettings.h"

#include <utility>

#include "platform/consent/OrvantaLegal.h"

namespace Client::Scripts::Game {

using Orvanta::Legal::OrvantaLegal;

bool ConsentSettings::IsConsentRegion() const {
    return OrvantaLegal::IsConsentRegion();
}

void ConsentSettings::ShowConsentFromSettings(std::function<void()> onSuccess) {
    if (!onSuccess) {
        // An empty action is not wrapped, because calling an empty std::function throws.
        OrvantaLegal::ShowConsentFromSettings(nullptr);
        return;
    }
    OrvantaLegal::ShowConsentFromSettings([onSuccess = std::move(onSuccess)](bool agreed) {
        if (agreed)
            onSuccess();
    });
}

}  // namespace Client::Scripts::Game

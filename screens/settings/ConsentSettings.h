#pragma once

#include <functional>

#include "screens/settings/IConsentSettings.h"

namespace Client::Scripts::Game {

// The consent platform's answers for the settings: a consent region is where the platform found consent
// required (given already or not), and the form is its privacy options form.
class ConsentSettings final : public IConsentSettings {
  public:
    bool IsConsentRegion() const override;
    // onSuccess runs on the main thread once the form is closed without an error; an error is logged.
    void ShowConsentFromSettings(std::function<void()> onSuccess) override;
};

}  // namespace Client::Scripts::Game

#pragma once

#include <functional>

#include "screens/settings/IConsentSettings.h"

namespace Client::Scripts::Game {

// The consent manager's answers for the settings: OrvantaLegal's consent region and its privacy options form.
class ConsentSettings final : public IConsentSettings {
  public:
    bool IsConsentRegion() const override;
    // onSuccess runs once the form is closed agreed; a form that failed or did not show runs nothing.
    void ShowConsentFromSettings(std::function<void()> onSuccess) override;
};

}  // namespace Client::Scripts::Game
